#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A static multicast event. Handlers may be added and removed at any time, also while the event
// is being raised: a raise calls the handlers that were present when it began.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    // `owner` lets a component remove all its handlers at once (RemoveOwner) when disabled.
    Id Add(Handler handler, const void* owner = nullptr) {
        auto next = std::make_shared<std::vector<Entry>>(list_ ? *list_ : std::vector<Entry>{});
        Id id = ++nextId_;
        next->push_back({id, owner, std::make_shared<Handler>(std::move(handler))});
        list_ = std::move(next);
        return id;
    }
    void Remove(Id id) {
        Rebuild([id](const Entry& e) { return e.id == id; });
    }
    void RemoveOwner(const void* owner) {
        Rebuild([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { list_.reset(); }

    size_t HandlerCount() const { return list_ ? list_->size() : 0; }
    bool HasHandlers() const { return HandlerCount() > 0; }

    void Raise(Args... args) const {
        auto snapshot = list_;
        if (!snapshot) return;
        for (auto& entry : *snapshot) (*entry.handler)(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Id id;
        const void* owner;
        std::shared_ptr<Handler> handler;
    };
    template <class Pred>
    void Rebuild(Pred remove) {
        if (!list_) return;
        auto next = std::make_shared<std::vector<Entry>>();
        for (auto& e : *list_)
            if (!remove(e)) next->push_back(e);
        list_ = next->empty() ? nullptr : std::move(next);
    }

    std::shared_ptr<const std::vector<Entry>> list_;
    Id nextId_ = 0;
};

}  // namespace engine
