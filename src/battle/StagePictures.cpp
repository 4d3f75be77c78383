#include "battle/StagePictures.h"
#include <cmath>
#include <set>
#include "battle/EnemyTemplates.h"
#include "platform/anim/SkeletonData.h"
#include "platform/camera/Camera.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureCache.h"

void StagePictures::Prefetch(const std::vector<int>& enemyKinds) {
    Camera* cam = Camera::main();
    const float ppu = cam ? cam->PixelsPerUnit() : 100.f;
    std::set<int> kinds(enemyKinds.begin(), enemyKinds.end());
    for (int kind : kinds) {
        SkeletonAsset asset = SkeletonData::Load(EnemySkeletonPath(kind));
        if (!asset) continue;
        // Attachments are in world units at a figure's own scale; bones that
        // stretch them only change the size a little, and any size close to
        // the drawn one serves until the exact one is made.
        for (const SkinData& skin : asset.data->skins)
            for (const auto& [slot, att] : skin.attachments)
                if (!att.picture.empty())
                    PictureCache::Prefetch(Picture::Load(att.picture), std::fabs(att.width) * ppu,
                                           std::fabs(att.height) * ppu);
    }
}
