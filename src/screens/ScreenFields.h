#pragma once
#include <string>
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Console views of a screen's widgets, so a script can read what the player
// sees: a label's text as shown (terms resolved), whether a control is on
// screen, how full a bar is and which picture an image shows.
namespace ScreenFields {
template <class T>
void Label(const char* cls, const char* name, Ref<Text> T::*member) {
    Reflection::Class(cls).members[name] = [member](void* self) -> NodePtr {
        Ref<Text> ref = static_cast<T*>(self)->*member;
        return MakeReadOnlyNode([ref] { return ValueText::Quote(ref ? ref->DisplayText() : std::string()); });
    };
}

// "true" while the object of the referenced component or object is active.
template <class T, class C>
void Shown(const char* cls, const char* name, Ref<C> T::*member) {
    Reflection::Class(cls).members[name] = [member](void* self) -> NodePtr {
        Ref<C> ref = static_cast<T*>(self)->*member;
        return MakeReadOnlyNode([ref] {
            C* c = ref.get();
            bool on = false;
            if constexpr (std::is_base_of_v<GameObject, C>) on = c && c->activeSelf();
            else on = c && c->gameObject->activeSelf();
            return std::string(on ? "true" : "false");
        });
    };
}

template <class T>
void Picture(const char* cls, const char* name, Ref<Image> T::*member) {
    Reflection::Class(cls).members[name] = [member](void* self) -> NodePtr {
        Ref<Image> ref = static_cast<T*>(self)->*member;
        return MakeReadOnlyNode([ref] { return ValueText::Quote(ref ? ref->sprite.path() : std::string()); });
    };
}

// A list of labels, read as [a, b, c].
template <class T>
void Labels(const char* cls, const char* name, std::vector<Ref<Text>> T::*member) {
    Reflection::Class(cls).members[name] = [member](void* self) -> NodePtr {
        std::vector<Ref<Text>> refs = static_cast<T*>(self)->*member;
        return MakeReadOnlyNode([refs] {
            std::string out = "[";
            for (size_t i = 0; i < refs.size(); ++i)
                out += (i ? ", " : "") + ValueText::Quote(refs[i] ? refs[i]->DisplayText() : std::string());
            return out + "]";
        });
    };
}

// Bars by their fill, read as [0.5, 1, ...].
template <class T>
void Fills(const char* cls, const char* name, std::vector<Ref<Image>> T::*member) {
    Reflection::Class(cls).members[name] = [member](void* self) -> NodePtr {
        std::vector<Ref<Image>> refs = static_cast<T*>(self)->*member;
        return MakeReadOnlyNode([refs] {
            std::string out = "[";
            for (size_t i = 0; i < refs.size(); ++i)
                out += (i ? ", " : "") + ValueText::FormatFloat(refs[i] ? refs[i]->fillAmount : 0.f, true);
            return out + "]";
        });
    };
}
}  // namespace ScreenFields
