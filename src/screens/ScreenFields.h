#pragma once
#include <string>
#include <type_traits>
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Console views of a screen's widgets, so a script can read what the player
// sees: a label's text as shown (terms resolved), whether a control is on
// screen, how full a bar is and which picture an image shows. Each makes the
// reader for ConsoleClass::Computed:
//
//   c.Computed("textPrice", ScreenFields::Label(&SystemHero::textPrice));
namespace ScreenFields {
template <class T>
auto Label(Ref<Text> T::*member) {
    return [member](const T& s) {
        const Text* t = (s.*member).get();
        return ValueText::Quote(t ? t->DisplayText() : std::string());
    };
}

// "true" while the object of the referenced component or object is active.
template <class T, class C>
auto Shown(Ref<C> T::*member) {
    return [member](const T& s) {
        const C* c = (s.*member).get();
        bool on = false;
        if constexpr (std::is_base_of_v<GameObject, C>) on = c && c->activeSelf();
        else on = c && c->gameObject->activeSelf();
        return std::string(on ? "true" : "false");
    };
}

template <class T>
auto Picture(Ref<Image> T::*member) {
    return [member](const T& s) {
        const Image* i = (s.*member).get();
        return ValueText::Quote(i ? i->sprite.path() : std::string());
    };
}

// How full a filled image is.
template <class T>
auto Fill(Ref<Image> T::*member) {
    return [member](const T& s) {
        const Image* i = (s.*member).get();
        return ValueText::FormatFloat(i ? i->fillAmount : 0.f, true);
    };
}

// A list of labels, read as [a, b, c].
template <class T>
auto Labels(std::vector<Ref<Text>> T::*member) {
    return [member](const T& s) {
        const std::vector<Ref<Text>>& refs = s.*member;
        std::string out = "[";
        for (size_t i = 0; i < refs.size(); ++i)
            out += (i ? ", " : "") + ValueText::Quote(refs[i] ? refs[i]->DisplayText() : std::string());
        return out + "]";
    };
}

// Bars by their fill, read as [0.5, 1, ...].
template <class T>
auto Fills(std::vector<Ref<Image>> T::*member) {
    return [member](const T& s) {
        const std::vector<Ref<Image>>& refs = s.*member;
        std::string out = "[";
        for (size_t i = 0; i < refs.size(); ++i)
            out += (i ? ", " : "") + ValueText::FormatFloat(refs[i] ? refs[i]->fillAmount : 0.f, true);
        return out + "]";
    };
}
}  // namespace ScreenFields
