// The software renderer's shortcuts (see-through cells left out, opaque
// ones copied without blending, what opaque pictures above cover not drawn
// at all) must not change a pixel: each scene is drawn twice from the same
// state, with the shortcuts and without, and the two pictures compared.
#include <SDL.h>
#include <cstdlib>
#include <vector>
#include "flow/MenuFixture.h"
#include "battle/SpawnEnemy.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer2D.h"
#include "state/GameManager.h"

namespace {
struct Drawn {
    std::vector<uint32_t> pixels;
    long blended = 0, copied = 0;
};

struct Difference {
    int max = 0;
    double mean = 0;
    long differing = 0;  // pixels with any channel off
};

class SparseCopiesTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        RenderModule::SetHeadlessDrawEveryFrame(true);
    }
    void TearDown() override {
        Renderer2D::SetSparseCopies(true);
        RenderModule::SetHeadlessDrawEveryFrame(false);
        MenuFixture::TearDown();
    }

    // Recorded: drawn as a recorded frame (as the window draws), whole.
    static Drawn draw(bool sparse, bool recorded = false) {
        Renderer2D::SetSparseCopies(sparse);
        Renderer2D::SetFrameReuse(false);  // forgets the frame before: this one is drawn whole
        Renderer2D::SetFrameReuse(recorded);
        if (recorded) {
            // What the frame leaves undrawn would show as this.
            Renderer2D::FillRect({0, 0, static_cast<float>(Display::Width()), static_cast<float>(Display::Height())},
                                 {1, 0, 1, 1});
            Renderer2D::Flush();
        }
        RenderModule::DrawFrame();
        Renderer2D::SetFrameReuse(false);
        Drawn d;
        d.blended = Renderer2D::BlendedPixels();
        d.copied = Renderer2D::CopiedPixels();
        const int w = Display::Width(), h = Display::Height();
        d.pixels.assign(static_cast<size_t>(w) * h, 0);
        EXPECT_EQ(SDL_RenderReadPixels(Display::Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, d.pixels.data(), w * 4), 0);
        Renderer2D::SetSparseCopies(true);
        return d;
    }

    static Difference compare(const Drawn& a, const Drawn& b) {
        Difference out;
        double sum = 0;
        for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xff) -
                                       static_cast<int>((b.pixels[i] >> shift) & 0xff));
                worst = std::max(worst, d);
                sum += d;
            }
            out.max = std::max(out.max, worst);
            if (worst) ++out.differing;
        }
        out.mean = a.pixels.empty() ? 0 : sum / (3.0 * static_cast<double>(a.pixels.size()));
        return out;
    }

    // Draws the scene as it stands both ways and checks they match, and
    // that the shortcuts really took effect: far fewer pixels blended.
    void expectSame(const char* what, double mostBlendedShare) {
        const Drawn reference = draw(false);
        const Drawn sparse = draw(true);
        const Difference d = compare(reference, sparse);
        // Recorded, the clear also leaves out what opaque pictures cover.
        const Difference recorded = compare(reference, draw(true, true));
        EXPECT_LE(recorded.max, 2) << what << ", recorded: " << recorded.differing << " pixels differ";
        EXPECT_LT(recorded.mean, 0.01) << what << ", recorded";
        EXPECT_LE(d.max, 2) << what << ": " << d.differing << " pixels differ, mean " << d.mean;
        EXPECT_LT(d.mean, 0.01) << what;
        EXPECT_LT(static_cast<double>(sparse.blended), mostBlendedShare * static_cast<double>(reference.blended))
            << what << ": blended " << sparse.blended << " of " << reference.blended;
        // Nothing is copied twice where once does: one screenful or little more.
        EXPECT_LT(sparse.blended + sparse.copied, reference.blended + reference.copied) << what;
    }
};

TEST_F(SparseCopiesTest, BattleHubAndBossLookTheSameWithAndWithoutTheShortcuts) {
    GameManager::stage = 0;
    Load("GamePlay", 90);  // past the guide's dimming and long enough for steady sizes
    expectSame("battle at stage 0", 0.5);

    Load("Main", 30);
    expectSame("the hub", 0.9);

    GameManager::stage = 4;
    Load("GamePlay", 20);
    SpawnEnemy* spawner = FindObjectOfType<SpawnEnemy>();
    ASSERT_NE(spawner, nullptr);
    spawner->SinhBoss();  // without waiting the stage's five seconds
    Frames(60);
    expectSame("boss stage", 0.5);
}
}  // namespace
