/*
 * Gives the scene manager a builder that, each time it runs, makes a camera, a ground line, a
 * figure and a canvas, and ties camera, figure and canvas to one viewer component.
 */
#include "app/viewer/ViewerScene.h"
#include "platform/anim/SkeletonAnimation.h"
#include "app/viewer/SkeletonViewer.h"
#include "platform/camera/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"

void RegisterViewerScene() {
    SceneManager::RegisterScene("Viewer", [] {
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        camObj->transform.localPosition = {0, 1, -10};
        auto* cam = camObj->AddComponent<Camera>();
        cam->orthographicSize = 1.6f;
        cam->backgroundColor = {0.55f, 0.62f, 0.72f, 1};

        GameObject* ground = GameObject::Create("Ground");
        auto* line = ground->AddComponent<SpriteRenderer>();
        line->sprite = Picture::Solid({0.25f, 0.3f, 0.38f, 1});
        line->size = {40, 0.03f};
        line->sortingOrder = -10;

        auto* figure = GameObject::Create("Figure")->AddComponent<SkeletonAnimation>();

        Canvas* canvas = UIFactory::CreateCanvas("Canvas", 10);
        auto* viewer = GameObject::Create("Viewer")->AddComponent<SkeletonViewer>();
        // The references are filled only after AddComponent has returned, so code run inside that
        // call, such as an Awake, would find them still empty.
        viewer->figure = figure;
        viewer->camera = cam;
        viewer->canvas = canvas->gameObject;
    });
}
