#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Every live object of one kind (cameras, renderers, canvases...), in creation order, so the
// drawing and the event system find them without searching the whole scene each frame.
// Objects add themselves when made and remove themselves when destroyed.
template <class T>
class Registry {
public:
    static void Add(T* item) { list().push_back(item); }
    static void Remove(T* item) {
        auto& l = list();
        if (auto it = std::find(l.begin(), l.end(), item); it != l.end()) l.erase(it);
    }
    static const std::vector<T*>& All() { return list(); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
