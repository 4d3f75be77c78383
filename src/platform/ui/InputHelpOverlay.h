#pragma once
#include "platform/core/GameObject.h"

// A panel over everything that lists what each key and pad button does;
// F1 (or Toggle) shows and hides it. Put one on a kept-alive object.
// Action captions use the term "Controls/<Action>" when the texts have it.
class InputHelpOverlay : public Component {
    BG_COMPONENT(InputHelpOverlay)
public:
    bool visible = false;
    void Toggle() { visible = !visible; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The rows shown: caption, keys, pad buttons.
    struct Row {
        std::string caption, keys, pad;
    };
    static std::vector<Row> Rows();

private:
    void draw();
    int overlay_ = 0;
};
