#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Text;

// The two description lines of one pack page: what the pack holds, in the
// player's language (refilled when the language changes).
class SetValuePack : public Component {
    BG_COMPONENT(SetValuePack)
public:
    int idPack = 0;
    Ref<Text> textDesOne;
    Ref<Text> textDesTwo;

    void Start() override;
    void Update() override;
    void Fill();

    // The two lines for a pack id; empty for an unknown id.
    static std::string LineOne(int idPack);
    static std::string LineTwo(int idPack);

private:
    std::string language_;
};
