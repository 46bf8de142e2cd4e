#include "engine/core/runtime.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/detail/main_thread_queue.h"
#include "engine/detail/prefs_store.h"

namespace engine {

namespace {
Runtime* current = nullptr;

template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
void SortByExecutionOrder(std::vector<Component*>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
        return a->executionOrder() < b->executionOrder();
    });
}
}  // namespace

struct Runtime::PendingDestroy {
    Handle<GameObject> object;
    Handle<Component> component;
    double due;
};

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), previous_(current), routines_(time_) {
    current = this;
    Random::InitState(options_.seed);
    screen_.width = options_.screenWidth;
    screen_.height = options_.screenHeight;
    screen_.safeW = static_cast<float>(screen_.width);
    screen_.safeH = static_cast<float>(screen_.height);
    if (!options_.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options_.dataDir, error);
        if (error)
            Log::Error("Runtime:: cannot create data folder ", options_.dataDir, ": ",
                       error.message());
        detail::PrefsStore::Open((std::filesystem::path(options_.dataDir) / "prefs.json").string());
    } else {
        detail::PrefsStore::Open("");
    }
}

Runtime::~Runtime() {
    DestroyAll(false);
    Compact();
    routines_.EndAll();
    detail::PrefsStore::Flush();
    detail::PrefsStore::Close();
    frontEnd_.reset();
    current = previous_;
}

Runtime& Runtime::Current() {
    assert(current && "no engine runtime exists");
    return *current;
}

bool Runtime::HasCurrent() {
    return current != nullptr;
}

void Runtime::SetFrontEnd(std::unique_ptr<FrontEnd> frontEnd) {
    frontEnd_ = std::move(frontEnd);
}

void Runtime::AddPhysicsHook(std::function<void(float)> hook) {
    physicsHooks_.push_back(std::move(hook));
}

// ---------------------------------------------------------------------------------------------
// Frames

void Runtime::Step() {
    Frame(options_.fixedDt);
}

void Runtime::Step(double realSeconds) {
    Frame(realSeconds);
}

void Runtime::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

bool Runtime::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    double end = time_.unscaledTime + maxSeconds;
    while (!done()) {
        if (time_.unscaledTime >= end || quitRequested_) return false;
        Step();
    }
    return true;
}

int Runtime::Run(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) {
        if (options_.headless) {
            Step();
        } else {
            auto now = Clock::now();
            double real = std::chrono::duration<double>(now - last).count();
            last = now;
            Step(frame == 0 ? options_.fixedDt : real);
            if (time_.targetFrameRate > 0) {
                auto next = now + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(1.0 / time_.targetFrameRate));
                std::this_thread::sleep_until(next);
            }
        }
        if (frontEnd_ && frontEnd_->QuitRequested()) quitRequested_ = true;
    }
    for (Component* c : Components(false)) c->OnApplicationQuit();
    detail::PrefsStore::Flush();
    return 0;
}

void Runtime::Frame(double realSeconds) {
    float dt = static_cast<float>(std::min<double>(realSeconds, time_.maximumDeltaTime));
    time_.frameCount++;
    time_.realtime += realSeconds;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;

    RunPostedWork();
    AdvanceSceneLoads();
    PhysicsSteps();
    if (frontEnd_) frontEnd_->PollInput(*this);
    StartPhase();
    CallUpdates(Component::kUpdate);
    routines_.ResumeWaiting();
    routines_.RunInvokes();
    CallUpdates(Component::kLateUpdate);
    if (frontEnd_) frontEnd_->Draw(*this);
    routines_.ResumeAtEndOfFrame();
    DestructionPhase();
    ScenePhase();
    detail::PrefsStore::Flush();
}

void Runtime::RunPostedWork() {
    for (auto& work : detail::MainThreadQueue::TakeDue(time_.realtime)) work();
}

void Runtime::PhysicsSteps() {
    const double step = time_.fixedDeltaTime;
    while (time_.fixedTime + step <= time_.time + 1e-9) {
        time_.fixedTime += step;
        time_.inPhysicsStep = true;
        CallUpdates(Component::kFixedUpdate);
        for (auto& hook : physicsHooks_) hook(time_.fixedDeltaTime);
        time_.inPhysicsStep = false;
        routines_.ResumeAfterPhysicsStep();
    }
}

void Runtime::StartPhase() {
    while (!startQueue_.empty()) {
        std::vector<Component*> batch;
        batch.swap(startQueue_);
        SortByExecutionOrder(batch);
        for (Component* c : batch) {
            if (c->started_ || !c->IsAlive() || c->destroyQueued_ || c->owner_->destroyQueued_ ||
                !c->isActiveAndEnabled())
                continue;
            c->started_ = true;
            callListsDirty_ = true;
            c->Start();
        }
    }
}

const std::vector<Component*>& Runtime::CallList(unsigned flag) {
    if (callListsDirty_) {
        for (auto& list : callLists_) list.clear();
        for (Component* c : components_) {
            if (!c->started_ || !c->isActiveAndEnabled() || c->destroyQueued_) continue;
            for (int i = 0; i < 3; ++i)
                if (c->callbacks_ & (1u << i)) callLists_[i].push_back(c);
        }
        for (auto& list : callLists_) SortByExecutionOrder(list);
        callListsDirty_ = false;
    }
    return callLists_[flag == Component::kUpdate ? 0 : flag == Component::kFixedUpdate ? 1 : 2];
}

void Runtime::CallUpdates(unsigned flag) {
    const auto& list = CallList(flag);
    // The list matches the objects' states until something changes during the loop; from then
    // on each component is checked, so disabled or destroyed ones are skipped. Components
    // enabled during the loop join next frame.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (callListsDirty_ &&
            (!c->enabled_ || !c->owner_->activeInHierarchy_ || c->destroyQueued_))
            continue;
        if (flag == Component::kUpdate)
            c->Update();
        else if (flag == Component::kFixedUpdate)
            c->FixedUpdate();
        else
            c->LateUpdate();
    }
}

// ---------------------------------------------------------------------------------------------
// Objects

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject()));
    GameObject* object = objects_.back().get();
    object->name_ = std::move(name);
    object->transform_ = object->AddComponent<Transform>();
    if (parent) {
        object->transform_->SetParent(parent, false);
        object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    }
    return object;
}

GameObject* Runtime::Instantiate(const Template& original, Vec3 position, Quat rotation,
                                 Transform* parent) {
    BeginBuild();
    GameObject* object = CreateObject(original.name + "(Clone)", parent);
    object->template_ = &original;
    object->transform_->SetPosition(position);
    object->transform_->SetRotation(rotation);
    if (original.build) original.build(*object);
    EndBuild();
    return object;
}

void Runtime::OnComponentAttached(Component* component) {
    components_.push_back(component);
    callListsDirty_ = true;
    if (buildDepth_ > 0)
        pendingWake_.push_back(component);
    else if (component->owner_->activeInHierarchy_)
        Wake(component);
}

void Runtime::EndBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<Component*> pending;
    pending.swap(pendingWake_);
    SortByExecutionOrder(pending);
    for (Component* c : pending)
        if (c->IsAlive() && !c->awoken_ && c->owner_->activeInHierarchy_) Wake(c);
}

void Runtime::Wake(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    c->Awake();
    if (c->IsAlive() && c->enabled_ && c->owner_->activeInHierarchy_ && !c->onEnableCalled_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
        if (!c->started_) startQueue_.push_back(c);
    }
}

void Runtime::OnActiveChanged(GameObject* object) {
    Transform* parent = object->transform_->parent();
    RefreshActive(object, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void Runtime::RefreshActive(GameObject* object, bool parentActive) {
    bool active = parentActive && object->activeSelf_;
    if (active == object->activeInHierarchy_) return;
    object->activeInHierarchy_ = active;
    callListsDirty_ = true;
    if (active)
        ActivateComponents(object);
    else
        DeactivateComponents(object);
    auto children = object->transform_->children();
    for (Transform* child : children) RefreshActive(child->gameObject(), active);
}

void Runtime::ActivateComponents(GameObject* object) {
    std::vector<Component*> list;
    for (auto& c : object->components_) list.push_back(c.get());
    for (Component* c : list) {
        if (!object->activeInHierarchy_) return;
        if (!c->awoken_) {
            if (buildDepth_ == 0) Wake(c);
        } else if (c->enabled_ && !c->onEnableCalled_) {
            c->onEnableCalled_ = true;
            c->OnEnable();
            if (!c->started_) startQueue_.push_back(c);
        }
    }
}

void Runtime::DeactivateComponents(GameObject* object) {
    std::vector<Component*> list;
    for (auto& c : object->components_) list.push_back(c.get());
    for (Component* c : list) {
        routines_.StopAll(c);
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
    }
}

void Runtime::OnEnabledChanged(Component* c) {
    callListsDirty_ = true;
    if (!c->awoken_ || !c->owner_->activeInHierarchy_) return;
    if (c->enabled_ && !c->onEnableCalled_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
        if (!c->started_) startQueue_.push_back(c);
    } else if (!c->enabled_ && c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
}

void Runtime::Destroy(GameObject* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (delay > 0) {
        delayedDestroys_.push_back({object, nullptr, time_.time + delay});
        return;
    }
    object->destroyQueued_ = true;
    for (auto& c : object->components_) c->destroyQueued_ = true;
    destroyQueue_.push_back(object);
    callListsDirty_ = true;
}

void Runtime::Destroy(Component* component, float delay) {
    if (!component || !component->IsAlive()) return;
    if (component == component->owner_->transform_) {
        Log::Error("Destroying the transform of '", component->name(), "' is not allowed");
        return;
    }
    if (delay > 0) {
        delayedDestroys_.push_back({nullptr, component, time_.time + delay});
        return;
    }
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component);
    callListsDirty_ = true;
}

void Runtime::MarkPersistent(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform_->root();
    if (root != object->transform_)
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping '",
                     root->gameObject()->name(), "'");
    root->gameObject()->persistent_ = true;
}

void Runtime::DestructionPhase() {
    for (auto& pending : delayedDestroys_) {
        if (time_.time < pending.due) continue;
        if (GameObject* o = pending.object.get()) Destroy(o, 0);
        if (Component* c = pending.component.get()) Destroy(c, 0);
        pending.due = -1;
    }
    std::erase_if(delayedDestroys_, [](const PendingDestroy& p) { return p.due < 0; });

    // Destruction may queue more (OnDestroy destroying others); take rounds until none is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto objects = std::exchange(destroyQueue_, {});
        auto components = std::exchange(componentDestroyQueue_, {});
        for (auto& object : objects)
            if (GameObject* o = object.get()) DestroyNow(o);
        for (auto& component : components)
            if (Component* c = component.get()) DestroyComponentNow(c);
    }
    Compact();
}

void Runtime::DestroyNow(GameObject* object) {
    if (!object->IsAlive()) return;
    object->destroyQueued_ = true;
    auto children = object->transform_->children();
    for (Transform* child : children) DestroyNow(child->gameObject());
    std::vector<Component*> list;
    for (auto& c : object->components_) list.push_back(c.get());
    for (Component* c : list)
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
    for (Component* c : list) DestroyComponentNow(c);
    object->transform_->Detach();
    *object->alive_ = false;
    needsCompact_ = true;
}

void Runtime::DestroyComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    c->destroyQueued_ = true;
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    routines_.StopAll(c);
    routines_.CancelInvokes(c, nullptr);
    *c->alive_ = false;
    EraseValue(startQueue_, c);
    EraseValue(pendingWake_, c);
    needsCompact_ = true;
}

void Runtime::DestroyAll(bool keepPersistent) {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o->IsAlive() && !o->transform_->parent() && !(keepPersistent && o->persistent_))
            roots.push_back(o.get());
    for (GameObject* root : roots) DestroyNow(root);
}

void Runtime::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(startQueue_, [](Component* c) { return !c->IsAlive(); });
    for (auto& o : objects_)
        if (o->IsAlive())
            std::erase_if(o->components_, [](const auto& c) { return !c->IsAlive(); });
    std::erase_if(objects_, [](const auto& o) { return !o->IsAlive(); });
    callListsDirty_ = true;
}

std::vector<Component*> Runtime::Components(bool includeInactive) const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (Component* c : components_) {
        if (!c->IsAlive() || c->destroyQueued_) continue;
        if (includeInactive || c->owner_->activeInHierarchy_) out.push_back(c);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Runtime::RegisterScene(const std::string& name, int buildIndex,
                            SceneManager::Builder builder) {
    scenes_[name] = SceneEntry{buildIndex, std::move(builder)};
}

bool Runtime::HasScene(const std::string& name) const {
    return scenes_.count(name) > 0;
}

std::string Runtime::SceneNameOf(int buildIndex) const {
    for (auto& [name, entry] : scenes_)
        if (entry.buildIndex == buildIndex) return name;
    return {};
}

void Runtime::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '", name, "' couldn't be loaded because it has not been registered");
        return;
    }
    pendingScene_ = name;
}

void Runtime::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '", name, "' couldn't be loaded because it has not been registered");
        return;
    }
    ActivateScene(name);
    DestructionPhase();
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Log::Error("Scene '", name, "' couldn't be loaded because it has not been registered");
        return operation;
    }
    asyncLoads_.push_back({name, operation, time_.realtime});
    return operation;
}

void Runtime::AdvanceSceneLoads() {
    for (auto& load : asyncLoads_) {
        double elapsed = time_.realtime - load.started;
        double share = options_.sceneLoadSeconds > 0 ? elapsed / options_.sceneLoadSeconds : 1.0;
        load.operation->progress = static_cast<float>(std::min(0.9, 0.9 * share));
        if (load.operation->progress >= 0.9f && load.operation->allowSceneActivation)
            pendingScene_ = load.scene;
    }
}

void Runtime::ScenePhase() {
    if (pendingScene_.empty()) return;
    std::string name = std::exchange(pendingScene_, {});
    ActivateScene(name);
    for (auto& load : asyncLoads_)
        if (load.scene == name && load.operation->allowSceneActivation) {
            load.operation->progress = 1;
            load.operation->isDone = true;
        }
    std::erase_if(asyncLoads_, [](const AsyncLoad& l) { return l.operation->isDone; });
    // Objects that destroyed themselves while waking (late copies of persistent managers) go
    // before anything starts.
    DestructionPhase();
}

void Runtime::ActivateScene(const std::string& name) {
    DestroyAll(true);
    Compact();
    const SceneEntry& entry = scenes_.at(name);
    activeScene_ = Scene{name, entry.buildIndex};
    Log::Debug("Runtime:: scene '", name, "' loaded");
    BeginBuild();
    Scene scene = activeScene_;
    entry.builder(scene);
    EndBuild();
}

void Runtime::SendApplicationPause(bool paused) {
    for (Component* c : Components(false)) c->OnApplicationPause(paused);
}

void Runtime::SendApplicationFocus(bool focused) {
    for (Component* c : Components(false)) c->OnApplicationFocus(focused);
}

}  // namespace engine
