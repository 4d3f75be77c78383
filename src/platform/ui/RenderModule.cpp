#include "platform/ui/RenderModule.h"
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/SceneTree.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/TouchInput.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Display.h"
#include "platform/render/PictureCache.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"

namespace {
struct Overlay {
    int id;
    std::function<void()> draw;
};
struct State {
    Engine* engine = nullptr;  // forgotten by every new engine, even one at the same address
    int inputHook = 0, drawHook = 0;
    std::vector<Overlay> overlays;
    int nextOverlay = 1;
    std::function<void(DebugDraw&)> debug;
    bool debugVisible = false;
    bool drawing = true;
    bool headlessEveryFrame = false;
    RenderModule::FrameStats last;
    // What the interface was laid out against when the last frame was
    // drawn by the frame's own drawing pass; see ProcessInput.
    struct LayoutStamp {
        long frame = -1;
        uint64_t tree = 0, components = 0, rects = 0;
        int width = 0, height = 0;
        bool operator==(const LayoutStamp&) const = default;
    };
    std::optional<LayoutStamp> drawnLayout;
    LayoutStamp lastDrawLayout;  // taken by every DrawFrame, kept by the draw hook's
};
State& S() {
    static State s;
    return s;
}
// The hooks lived on the previous engine; the next Install adds them anew.
BG_ON_PROCESS_RESET(ProcessReset::kEngine) {
    State& s = S();
    s.engine = nullptr;
    s.inputHook = s.drawHook = 0;
    s.drawnLayout.reset();
}

State::LayoutStamp layoutStamp(long frame) {
    return {frame, SceneTree::ChangeStamp(), GameObject::ComponentsVersion(), RectTransform::Changes(),
            Display::Width(), Display::Height()};
}

void drawWorld() {
    auto cams = Camera::AllCameras();
    for (Camera* cam : cams) {
        DrawContext ctx{cam, cam->WorldToPixelMatrix(), cam->PixelsPerUnit()};
        RenderQueue::BeginCamera();
        // Collect may make or destroy renderers (a text cache miss, say);
        // walk a copy.
        std::vector<WorldRenderer*> all = WorldRenderer::All();
        for (WorldRenderer* r : all) {
            if (!r->gameObject || r->IsDestroyed() || r->IsPendingDestroy() || !r->isActiveAndEnabled()) continue;
            int layer = r->gameObject->layer;
            if (layer >= 0 && layer < 32 && !(cam->cullingMask & (1u << layer))) continue;
            r->Collect(ctx);
        }
        RenderQueue::DrawCamera(ctx);
    }
}
}  // namespace

void RenderModule::Install(Engine& engine) {
    State& s = S();
    if (s.engine == &engine && s.inputHook) return;
    s.engine = &engine;
    // Pointer routes and touch subscriptions belong to the world and reset
    // with it (a new engine); device state starts clean here.
    Input::Reset();
    InputBindings::Load();
    s.debugVisible = false;
    s.headlessEveryFrame = false;
    s.inputHook = engine.AddHook(Engine::Phase::Input, [] { ProcessInput(); });
    s.drawHook = engine.AddHook(Engine::Phase::Draw, [] {
        if (!S().drawing) return;
        if (Display::IsHeadless() && !S().headlessEveryFrame) {
            Display::MarkFrameStale();
            PictureCache::EndFrame(false);
            TextRenderer::EndFrame();
            return;
        }
        DrawFrame();
        // The next frame's input pass may lean on this drawing's layout if
        // nothing has moved since it was made.
        S().drawnLayout = S().lastDrawLayout;
        Display::Present();
    });
    Display::SetFrameDrawer([] { DrawFrame(); });
}

void RenderModule::Uninstall() {
    State& s = S();
    if (s.engine && Engine::Current() == s.engine) {
        s.engine->RemoveHook(s.inputHook);
        s.engine->RemoveHook(s.drawHook);
    }
    s.engine = nullptr;
    s.inputHook = s.drawHook = 0;
    Display::SetFrameDrawer(nullptr);
}

bool RenderModule::Installed() {
    return S().engine != nullptr && S().engine == Engine::Current();
}

void RenderModule::ProcessInput() {
    // Items submitted during the last frame stay until now, so a drawing on
    // demand between frames still shows them.
    RenderQueue::EndFrame();
    Input::BeginFrame();
    Display::PumpEvents();
    if (Input::GetKeyDown("F3")) S().debugVisible = !S().debugVisible;
    // Laying out again what the last frame's drawing laid out, with no
    // rectangle, object, component or display size changed since, would put
    // every object where it already is: between a frame's drawing and the
    // next frame's input only the drawing itself, the present, the pacing
    // and the window's events run (console commands forget the layout). A
    // frame drawn on demand, a frame between that was not drawn, or any
    // change lays out as always.
    const std::optional<State::LayoutStamp> drawn = std::exchange(S().drawnLayout, std::nullopt);
    if (!drawn || !(*drawn == layoutStamp(Time::frameCount - 1))) Canvas::LayoutAll();
    UIEventSystem::Process();
    TouchInput::Process();
}

void RenderModule::DrawFrame() {
    State& s = S();
    Renderer2D::ResetStats();
    Canvas::LayoutAll();
    s.lastDrawLayout = layoutStamp(Time::frameCount);
    Renderer2D::BeginFrame();
    Camera* main = Camera::main();
    Renderer2D::Clear(main && main->clearBackground ? main->backgroundColor : Color{0.05f, 0.05f, 0.08f, 1});
    drawWorld();
    if (s.debugVisible && s.debug && main) {
        DebugDraw dd(main->WorldToPixelMatrix(), main->PixelsPerUnit());
        s.debug(dd);
    }
    Canvas::DrawScreenCanvases();
    auto overlays = s.overlays;
    for (auto& o : overlays)
        if (o.draw) o.draw();
    Renderer2D::SetClip(nullptr);
    Renderer2D::EndFrame();
    s.last = {Renderer2D::DrawCalls(), Renderer2D::Triangles(), RenderQueue::TakeDrawnCount()};
    PictureCache::EndFrame();
    TextRenderer::EndFrame();
}

int RenderModule::AddOverlay(std::function<void()> draw) {
    int id = S().nextOverlay++;
    S().overlays.push_back({id, std::move(draw)});
    return id;
}

void RenderModule::RemoveOverlay(int id) {
    auto& v = S().overlays;
    v.erase(std::remove_if(v.begin(), v.end(), [id](const Overlay& o) { return o.id == id; }), v.end());
}

void RenderModule::ForgetLayout() { S().drawnLayout.reset(); }

void RenderModule::SetDebugOverlay(std::function<void(DebugDraw&)> draw) { S().debug = std::move(draw); }
void RenderModule::SetDebugOverlayVisible(bool on) { S().debugVisible = on; }
bool RenderModule::DebugOverlayVisible() { return S().debugVisible; }
void RenderModule::SetDrawingEnabled(bool on) { S().drawing = on; }
void RenderModule::SetHeadlessDrawEveryFrame(bool on) { S().headlessEveryFrame = on; }
bool RenderModule::HeadlessDrawEveryFrame() { return S().headlessEveryFrame; }
bool RenderModule::DrawingEnabled() { return S().drawing; }
RenderModule::FrameStats RenderModule::LastFrame() { return S().last; }
