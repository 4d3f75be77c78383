/*
 * Draws the table of controls on top of the interface. Enabling registers a callback with
 * RenderModule and disabling removes it; the callback checks visible each time, so Toggle only
 * flips a flag. The rows are built anew on each draw from the current bindings and texts, so
 * changes to either appear without any refresh call.
 */
#include "platform/ui/InputHelpOverlay.h"
#include <algorithm>
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextRenderer.h"
#include "platform/text/Localization.h"

namespace {
// There is no default case: a new action without a line here gets an empty caption unless the
// texts hold its term.
const char* englishCaption(InputAction a) {
    switch (a) {
        case InputAction::MoveLeft: return "Move left";
        case InputAction::MoveRight: return "Move right";
        case InputAction::Jump: return "Jump";
        case InputAction::Attack: return "Sword attack";
        case InputAction::Fire: return "Fire";
        case InputAction::Skill1: return "Skill 1";
        case InputAction::Skill2: return "Skill 2";
        case InputAction::Summon: return "Summon master";
        case InputAction::Unit: return "Call unit";
        case InputAction::HealthPotion: return "Health potion";
        case InputAction::ManaPotion: return "Mana potion";
        case InputAction::Pause: return "Pause";
        case InputAction::Count: break;
    }
    return "";
}

std::string join(const std::vector<std::string>& v) {
    std::string out;
    for (auto& s : v) out += (out.empty() ? "" : " / ") + s;
    // The dash marks an action with nothing bound, so its column is not left blank.
    return out.empty() ? "-" : out;
}

void text(const std::string& s, float x, float y, int px, bool bold, Color c) {
    const TextRenderer::Block* b = TextRenderer::Render(s, px, bold, 0, 0, TextRenderer::Align::Left);
    if (!b) return;
    // The panel is laid out with y down, but a block is placed with y up, so the matrix flips y
    // and the rectangle is given negated. With y = 100 and height 20 it spans -120 to -100, which
    // flips to 100 to 120.
    TextRenderer::DrawBlock(*b, Affine2D{1, 0, 0, -1, 0, 0}, {x, -y - b->height, float(b->width), float(b->height)}, c,
                            Color::clear());
}
}  // namespace

std::vector<InputHelpOverlay::Row> InputHelpOverlay::Rows() {
    std::vector<Row> rows;
    for (InputAction a : InputBindings::AllActions()) {
        std::string term = std::string("Controls/") + InputBindings::ActionName(a);
        std::string caption = Localization::Has(term) ? Localization::Get(term) : englishCaption(a);
        const auto& b = InputBindings::Get(a);
        std::string pad = join(b.pad);
        if (a == InputAction::MoveLeft || a == InputAction::MoveRight) pad += " / left stick";
        rows.push_back({caption, join(b.keys), pad});
    }
    // These two rows are fixed text, not read from InputBindings, so they must be edited by hand
    // if the keys change.
    rows.push_back({"Fullscreen", "F11 / Alt+Enter", "-"});
    rows.push_back({"Debug shapes", "F3", "-"});
    return rows;
}

void InputHelpOverlay::OnEnable() {
    Ref<InputHelpOverlay> self(this);
    // The callback holds a handle rather than a bare pointer, so it does nothing once the
    // component is gone.
    overlay_ = RenderModule::AddOverlay([self] {
        if (InputHelpOverlay* o = self.get())
            if (o->visible && o->isActiveAndEnabled()) o->draw();
    });
}

void InputHelpOverlay::OnDisable() {
    if (overlay_) RenderModule::RemoveOverlay(overlay_);
    // Zero stands for no registration, so a repeated disable removes nothing twice.
    overlay_ = 0;
}

void InputHelpOverlay::Update() {
    if (Input::GetKeyDown("F1")) Toggle();
}

void InputHelpOverlay::draw() {
    float H = static_cast<float>(Display::Height()), W = static_cast<float>(Display::Width());
    float k = H / 720.f;
    // Sizes scale from a 720-pixel-high screen: at 1080, k is 1.5 and the text 27 pixels. The
    // floor of 10 keeps it readable in small windows.
    int px = std::max(10, static_cast<int>(18 * k));
    auto rows = Rows();
    float rowH = TextRenderer::LineHeight(px, false) + 4 * k;
    // The two extra rows are the title and the column headings; they match the 1.5 and 0.5 row
    // steps taken below before the first entry.
    float panelW = std::min(W - 40 * k, 760 * k), panelH = rowH * (rows.size() + 2) + 30 * k;
    float x0 = (W - panelW) / 2, y0 = (H - panelH) / 2;
    Renderer2D::FillRect({0, 0, W, H}, {0, 0, 0, 0.45f});
    Renderer2D::FillRect({x0, y0, panelW, panelH}, {0.08f, 0.1f, 0.16f, 0.94f});
    Renderer2D::DrawRectOutline({x0, y0, panelW, panelH}, {0.95f, 0.8f, 0.3f, 1}, std::max(1.f, 2 * k));
    float cx = x0 + 20 * k, kx = x0 + panelW * 0.38f, gx = x0 + panelW * 0.68f;
    float y = y0 + 14 * k;
    text("Controls (F1 to close)", cx, y, static_cast<int>(px * 1.2f), true, {1, 0.85f, 0.35f, 1});
    y += rowH * 1.5f;
    text("Keyboard", kx, y - rowH * 0.5f, px, true, {0.7f, 0.8f, 1, 1});
    text("Gamepad", gx, y - rowH * 0.5f, px, true, {0.7f, 0.8f, 1, 1});
    y += rowH * 0.5f;
    for (auto& r : rows) {
        text(r.caption, cx, y, px, false, Color::white());
        text(r.keys, kx, y, px, false, {0.9f, 0.95f, 1, 1});
        text(r.pad, gx, y, px, false, {0.9f, 0.95f, 1, 1});
        y += rowH;
    }
}
