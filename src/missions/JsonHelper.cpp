/*
 * Converts mission lists to JSON text and back. The text is an object whose "Items" array holds
 * one object of four integers per record. Reading is all or nothing: the first bad item fails the
 * whole text, and the reason goes to the caller if it passed a place for it.
 */
#include "missions/JsonHelper.h"
#include <limits>
#include <nlohmann/json.hpp>

std::string JsonHelper::ToJson(const std::vector<QuestMain>& list, bool prettyPrint) {
    // The ordered type writes fields in the order they are set; plain json would sort them by
    // name.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const QuestMain& q : list) {
        nlohmann::ordered_json o;
        o["idQuest"] = q.idQuest;
        o["starQuest"] = q.starQuest;
        o["progress"] = q.progress;
        o["receive"] = q.receive;
        items.push_back(std::move(o));
    }
    nlohmann::ordered_json root;
    root["Items"] = std::move(items);
    return prettyPrint ? root.dump(4) : root.dump();
}

namespace {
// An absent field reads as 0 and counts as success, but one that is present with the wrong type,
// such as 1.5 or "3" in quotes, fails and sets why.
bool ReadInt(const nlohmann::json& obj, const char* name, int& out, std::string& why) {
    auto it = obj.find(name);
    if (it == obj.end()) {
        out = 0;
        return true;
    }
    if (it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return true;
        }
    } else if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            out = static_cast<int>(v);
            return true;
        }
    }
    why = std::string("\"") + name + "\" is not a 32-bit integer";
    return false;
}
}  // namespace

std::optional<std::vector<QuestMain>> JsonHelper::FromJson(const std::string& text, std::string* error) {
    std::string why;
    auto fail = [&](std::string reason) -> std::optional<std::vector<QuestMain>> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    // With exceptions off, malformed text comes back as a discarded value, which has to be tested
    // before any other use.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return fail("not valid JSON");
    if (!root.is_object()) return fail("not a JSON object");
    auto items = root.find("Items");
    if (items == root.end() || !items->is_array()) return fail("no \"Items\" array");

    std::vector<QuestMain> list;
    list.reserve(items->size());
    for (const auto& item : *items) {
        if (!item.is_object()) return fail("an item is not an object");
        QuestMain q;
        if (!ReadInt(item, "idQuest", q.idQuest, why) || !ReadInt(item, "starQuest", q.starQuest, why) ||
            !ReadInt(item, "progress", q.progress, why) || !ReadInt(item, "receive", q.receive, why))
            return fail(why);
        list.push_back(q);
    }
    return list;
}
