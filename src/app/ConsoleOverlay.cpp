/*
 * Puts a typed console on top of the running game. An input hook edits one line of text and passes
 * it to Console::Execute on Return, while a separate overlay callback paints that line and the
 * latest output. Both work on one shared State, so a change made by a key shows at the next draw.
 * Install has to connect the two first, because the toggle key is read only in the hook.
 */
#include "app/ConsoleOverlay.h"
#include <deque>
#include <sstream>
#include "app/Console.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Display.h"
#include "platform/render/Rect.h"
#include "platform/ui/RenderModule.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/UIEventSystem.h"

namespace {
struct State {
    bool open = false;
    std::string line;
    std::deque<std::string> output;
    std::vector<std::string> history;
    // -1 while no old line is recalled, otherwise an index into history, whose last entry is the
    // newest.
    int historyPos = -1;
};
State& S() {
    static State s;
    return s;
}
constexpr size_t kOutputLines = 14;
constexpr int kTextPx = 16;

// Splits at newlines so that each stored entry is one row on screen. Empty text adds nothing, and
// a closing newline adds no blank row.
void addOutput(const std::string& text) {
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        S().output.push_back(l);
        if (S().output.size() > 200) S().output.pop_front();
    }
}

// For the bytes C3 A9, A9 is a continuation byte (10xxxxxx), so the loop goes on; C3 is not, so it
// stops with both gone.
void popUtf8(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;  // stop at the first byte of a character
    }
}

void setOpen(bool open) {
    S().open = open;
    // Typing a command must not swing the sword or press buttons.
    InputBindings::SetEnabled(!open);
    UIEventSystem::hotkeysEnabled = !open;
}

void handleInput() {
    State& s = S();
    // Tested before the open check so that one key both opens and closes. Returning at once keeps
    // other keys of that frame out of the line.
    if (Input::GetKeyDown("`")) {
        setOpen(!s.open);
        return;
    }
    if (!s.open) return;
    if (Input::GetKeyDown("Escape")) { setOpen(false); return; }
    for (char c : Input::InputString())
        if (c != '`') s.line += c;
    if (Input::GetKeyDown("Backspace")) popUtf8(s.line);
    if (Input::GetKeyDown("Up") && !s.history.empty()) {
        // With three entries the first Up gives index 2, then 1, then 0, where max holds it.
        s.historyPos = s.historyPos < 0 ? static_cast<int>(s.history.size()) - 1 : std::max(0, s.historyPos - 1);
        s.line = s.history[s.historyPos];
    }
    if (Input::GetKeyDown("Return")) {
        std::string cmd = s.line;
        s.line.clear();
        s.historyPos = -1;
        if (cmd.empty()) return;
        s.history.push_back(cmd);
        addOutput("> " + cmd);
        std::string out, err;
        bool ok = Console::Execute(cmd, out, err);
        addOutput(out);
        if (!ok) addOutput("error: " + err);
    }
}

void drawText(const std::string& text, float x, float topY, Color color) {
    if (text.empty()) return;
    const TextRenderer::Block* b = TextRenderer::Render(text, kTextPx, false, 0, 0, TextRenderer::Align::Left);
    if (!b) return;
    float h = static_cast<float>(Display::Height());
    // Blocks are laid out with y up; the overlay thinks in rows from the top.
    Affine2D toPixel{1, 0, 0, -1, 0, h};
    // On a display 720 high, a block 20 high at topY 6 gets y 694; its top edge 714 then maps to
    // 720 - 714 = 6.
    Rect local{x, h - topY - b->height, static_cast<float>(b->width), static_cast<float>(b->height)};
    TextRenderer::DrawBlock(*b, toPixel, local, color, Color::black());
}

void draw() {
    State& s = S();
    if (!s.open) return;
    float w = static_cast<float>(Display::Width());
    float row = static_cast<float>(TextRenderer::LineHeight(kTextPx, false));
    float height = row * (kOutputLines + 1) + 16;
    Renderer2D::FillRect({0, 0, w, height}, {0.05f, 0.04f, 0.1f, 0.86f});
    // Compared before subtracting, because size_t would wrap round with fewer than 14 rows.
    size_t first = s.output.size() > kOutputLines ? s.output.size() - kOutputLines : 0;
    float y = 6;
    for (size_t i = first; i < s.output.size(); ++i, y += row) {
        const std::string& l = s.output[i];
        Color c = l.rfind("error:", 0) == 0 ? Color{1, 0.45f, 0.4f, 1} : (l.rfind("> ", 0) == 0 ? Color{0.6f, 0.8f, 1, 1} : Color::white());
        drawText(l, 10, y, c);
    }
    // With rows of 20 pixels the panel is 316 high: output fills 6 to 286 and the input line
    // starts at 290.
    y = height - row - 6;
    drawText("] " + s.line + "_", 10, y, {1, 0.9f, 0.5f, 1});
}
}  // namespace

void ConsoleOverlay::Install(Engine& engine) {
    engine.AddHook(Engine::Phase::Input, handleInput);
    RenderModule::AddOverlay(draw);
}

bool ConsoleOverlay::IsOpen() { return S().open; }
