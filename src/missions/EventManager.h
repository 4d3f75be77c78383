#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>
#include "missions/EventParam.h"
#include "platform/core/Component.h"

// The named-event bus. A sender triggers an event by name with up to three
// values; every listener registered for that name runs at once, in the order
// it was registered, before the trigger returns. Lets enemies and screens
// report kills and purchases without knowing who counts them.
class EventManager : public Component {
    BG_COMPONENT(EventManager)
public:
    using Callback = std::function<void(const EventParam&)>;

    // A listener is known by its target object and method name, so the pair
    // that registered can later remove itself.
    struct Listener {
        uint64_t targetId = 0;  // 0: no target object
        Ref<Object> target;
        std::string method;
        Callback fn;
    };

    std::optional<std::unordered_map<std::string, std::vector<Listener>>> eventDictionary;

    // The bus in use: the cached one, or else the first one found in the
    // loaded scenes (which then becomes the cached one). nullptr if none.
    static EventManager* Instance();
    // Creates the empty dictionary if there is none yet.
    void Init();

    // Appends fn for key on the bus in use. Without a bus the registration
    // cannot be kept; that is logged as an error.
    static void RegisterListener(const std::string& key, Object* target, const std::string& method, Callback fn);
    // Removes every registration of the (target, method) pair from key's list;
    // nothing happens when no bus is cached or the pair is not registered.
    static void RemoveListener(const std::string& key, Object* target, const std::string& method);
    // Calls every listener of key with one EventParam; dropped silently when
    // there is no bus or nobody listens to key.
    static void TriggerEvent(const std::string& key, EventValue param = {}, EventValue param2 = {},
                             EventValue param3 = {});

    // How listeners read the values: through the text form, as the senders
    // pass plain ints and bools. Text that does not parse gives 0 / false.
    static int ParseInt(const EventValue& value);
    static std::optional<int> TryParseInt(const EventValue& value);
    static bool ParseBool(const EventValue& value);
    static std::optional<bool> TryParseBool(const EventValue& value);

    void Awake() override;

    // Number of listeners for key on the bus in use (0 without a bus).
    static size_t ListenerCount(const std::string& key);

    // The cached bus; a destroyed one reads as empty.
    static inline Ref<EventManager> eventManager;
};
