/*
 * Delivers named events to registered callbacks before the trigger returns. One cached bus
 * component maps each event name to a list of listeners; registering, triggering and counting may
 * search the scenes for a bus, while removal uses only the cached one. The parse helpers turn the
 * values an event carries back into numbers and flags by way of their text.
 */
#include "missions/EventManager.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

// A bus found by the search may not have run its own Awake yet, so it is initialised here. Init
// keeps an existing dictionary, so a repeated call loses no listeners.
EventManager* EventManager::Instance() {
    if (!eventManager) {
        if (EventManager* found = FindObjectOfType<EventManager>()) {
            eventManager = found;
            found->Init();
        }
    }
    return eventManager.get();
}

void EventManager::Init() {
    if (!eventDictionary) eventDictionary.emplace();
}

void EventManager::Awake() { Init(); }

void EventManager::RegisterListener(const std::string& key, Object* target, const std::string& method, Callback fn) {
    EventManager* bus = Instance();
    if (!bus) {
        Log::Error("EventManager: no event bus exists; listener " + method + " for \"" + key + "\" was not registered");
        return;
    }
    bus->Init();
    Listener l;
    // The id is kept beside the Ref because a destroyed target reads as null. A nonzero id with a
    // null Ref therefore means the target died, while id 0 means there never was one.
    l.targetId = target ? target->GetInstanceID() : 0;
    l.target = target;
    l.method = method;
    l.fn = std::move(fn);
    (*bus->eventDictionary)[key].push_back(std::move(l));
}

void EventManager::RemoveListener(const std::string& key, Object* target, const std::string& method) {
    EventManager* bus = eventManager.get();
    if (!bus || !bus->eventDictionary) return;
    auto it = bus->eventDictionary->find(key);
    if (it == bus->eventDictionary->end()) return;
    const uint64_t id = target ? target->GetInstanceID() : 0;
    // The key stays in the dictionary even when its list becomes empty; TriggerEvent treats that
    // like an unknown key.
    std::erase_if(it->second, [&](const Listener& l) { return l.targetId == id && l.method == method; });
}

void EventManager::TriggerEvent(const std::string& key, EventValue param, EventValue param2, EventValue param3) {
    EventManager* bus = Instance();
    if (!bus || !bus->eventDictionary) return;
    auto it = bus->eventDictionary->find(key);
    if (it == bus->eventDictionary->end() || it->second.empty()) return;

    EventParam p{std::move(param), std::move(param2), std::move(param3), key};
    // Call a copy of the list: a listener may register or remove listeners
    // (or trigger other events) while this one is being delivered.
    const std::vector<Listener> listeners = it->second;
    bool sawDead = false;
    // Because this walks the copy, a listener added during delivery first runs at the next
    // trigger, and one removed during delivery still runs now if its target is alive.
    for (const Listener& l : listeners) {
        // A listener whose object is gone would run on freed memory; such an
        // entry is skipped and dropped from the list.
        if (l.targetId != 0 && !l.target) {
            sawDead = true;
            continue;
        }
        if (l.fn) l.fn(p);
    }
    if (sawDead) {
        // Bus and key are looked up again, since a callback may have destroyed the bus or changed
        // the dictionary and made the earlier iterator invalid.
        if (EventManager* live = eventManager.get(); live && live->eventDictionary) {
            auto again = live->eventDictionary->find(key);
            if (again != live->eventDictionary->end())
                std::erase_if(again->second, [](const Listener& l) { return l.targetId != 0 && !l.target; });
        }
    }
}

size_t EventManager::ListenerCount(const std::string& key) {
    EventManager* bus = Instance();
    if (!bus || !bus->eventDictionary) return 0;
    auto it = bus->eventDictionary->find(key);
    return it == bus->eventDictionary->end() ? 0 : it->second.size();
}

namespace {
std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}
}  // namespace

// from_chars takes no leading plus, so one is stripped first and a second is refused. " +12 "
// gives 12, while "12a" fails because parsing stops before the end, and 3000000000 fails as out of
// range.
std::optional<int> EventManager::TryParseInt(const EventValue& value) {
    std::string text = Trimmed(value.ToString());
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty() || text[0] == '+') return std::nullopt;
    int out = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return out;
}

int EventManager::ParseInt(const EventValue& value) { return TryParseInt(value).value_or(0); }

std::optional<bool> EventManager::TryParseBool(const EventValue& value) {
    // Lower-casing lets the "True" and "False" that EventValue writes match.
    std::string text = Trimmed(value.ToString());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

bool EventManager::ParseBool(const EventValue& value) { return TryParseBool(value).value_or(false); }
