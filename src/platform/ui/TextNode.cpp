/*
 * Wraps label pointers as reflection nodes whose value is the label's quoted text: through a plain
 * pointer it can be read, compared and set, through a Ref only read.
 */
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace {
// The console sees a label as the words the player reads on it.
class TextLabelNode : public Node {
public:
    // Keeps the address of the pointer, so each call works on the label it holds then; that
    // pointer must outlive the node.
    explicit TextLabelNode(Text** p) : p_(p) {}
    std::string Format() const override { return *p_ ? ValueText::Quote((*p_)->text) : "none"; }
    bool Equals(const std::string& t) const override {
        if (!*p_) return t == "none";
        return ValueText::Unquote(t) == (*p_)->text;
    }
    bool Set(const std::string& t, std::string& error) override {
        if (!*p_) { error = "no label"; return false; }
        (*p_)->text = ValueText::Unquote(t);
        return true;
    }
private:
    Text** p_;
};
}  // namespace

NodePtr MakeNode(Text** p) { return std::make_unique<TextLabelNode>(p); }

NodePtr MakeNode(Ref<Text>* p) {
    Ref<Text> ref = *p;
    return MakeReadOnlyNode([ref] { return ValueText::Quote(ref ? ref->text : std::string()); });
}
