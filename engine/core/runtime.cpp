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

struct Runtime::RoutineTask {
    uint64_t id;
    Component* host;
    std::vector<Routine::Handle> stack;
    detail::Wait wait;
    int frame = 0;
    bool stopped = false;
    bool ended = false;
};

namespace {
bool EndsLater(const std::unique_ptr<Runtime::RoutineTask>& a,
               const std::unique_ptr<Runtime::RoutineTask>& b) {
    return a->wait.until > b->wait.until;
}
}  // namespace

struct Runtime::InvokeEntry {
    Component* host;
    std::string name;
    double due;
    float rate;
    bool repeating;
    std::function<void()> call;
    bool cancelled = false;
};

struct Runtime::PendingDestroy {
    Handle<GameObject> object;
    Handle<Component> component;
    double due;
};

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), previous_(current) {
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
    for (auto* list : WaitLists())
        for (auto& task : *list)
            if (task) EndTask(*task);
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
    RoutinePhase();
    InvokePhase();
    CallUpdates(Component::kLateUpdate);
    if (frontEnd_) frontEnd_->Draw(*this);
    EndOfFramePhase();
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
        Resume(physicsWaiters_, [](const RoutineTask&) { return true; });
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

namespace {
bool EndsLater(const std::unique_ptr<Runtime::RoutineTask>& a,
               const std::unique_ptr<Runtime::RoutineTask>& b);
}

void Runtime::RoutinePhase() {
    ResumeDue(scaledTimers_, time_.time);
    ResumeDue(realTimers_, time_.realtime);
    const int frame = time_.frameCount;
    Resume(frameWaiters_, [frame](const RoutineTask& t) {
        if (t.frame >= frame) return false;
        return t.wait.kind != detail::WaitKind::Until || t.wait.condition();
    });
}

void Runtime::ResumeDue(TaskList& heap, double now) {
    TaskList due;
    while (!heap.empty() && heap.front()->wait.until <= now + 1e-9) {
        std::pop_heap(heap.begin(), heap.end(), EndsLater);
        due.push_back(std::move(heap.back()));
        heap.pop_back();
    }
    for (auto& task : due) {
        if (task->stopped || task->ended) {
            EndTask(*task);
        } else if (task->frame >= time_.frameCount) {
            // Waits end in a later frame than the one that started them.
            heap.push_back(std::move(task));
            std::push_heap(heap.begin(), heap.end(), EndsLater);
        } else {
            Advance(std::move(task));
        }
    }
}

void Runtime::InvokePhase() {
    for (size_t i = 0; i < invokes_.size(); ++i) {
        InvokeEntry* entry = invokes_[i].get();
        if (entry->cancelled || time_.time < entry->due) continue;
        if (entry->repeating)
            entry->due += std::max(entry->rate, 1e-4f);
        else
            entry->cancelled = true;
        auto call = entry->call;
        call();
    }
    std::erase_if(invokes_, [](const auto& e) { return e->cancelled; });
}

void Runtime::EndOfFramePhase() {
    Resume(endOfFrameWaiters_, [](const RoutineTask&) { return true; });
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
        StopRoutines(c);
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
    StopRoutines(c);
    CancelInvokes(c, nullptr);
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
// Routines and delayed calls

Coroutine Runtime::StartRoutine(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    if (!host->owner_->activeInHierarchy_) {
        Log::Error("Coroutine couldn't be started because the game object '", host->name(),
                   "' is inactive");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextRoutineId_++;
    task->host = host;
    task->stack.push_back(routine.Release());
    host->routineCount_++;
    Coroutine id{task->id};
    Advance(std::move(task));
    return id;
}

void Runtime::Advance(std::unique_ptr<RoutineTask> task) {
    running_.push_back(task.get());
    while (true) {
        Routine::Handle top = task->stack.back();
        top.resume();
        if (task->stopped) break;
        if (top.done()) {
            bool failed = top.promise().failed;
            top.destroy();
            task->stack.pop_back();
            if (failed || task->stack.empty()) break;
            continue;
        }
        auto& promise = top.promise();
        if (promise.wait.kind == detail::WaitKind::Child) {
            task->stack.push_back(std::exchange(promise.child, {}));
            promise.wait.kind = detail::WaitKind::None;
            continue;
        }
        task->wait = std::move(promise.wait);
        promise.wait = {};
        task->frame = time_.frameCount;
        running_.pop_back();
        switch (task->wait.kind) {
            case detail::WaitKind::EndOfFrame:
                endOfFrameWaiters_.push_back(std::move(task));
                break;
            case detail::WaitKind::PhysicsStep:
                physicsWaiters_.push_back(std::move(task));
                break;
            case detail::WaitKind::Seconds:
            case detail::WaitKind::RealSeconds: {
                auto& heap =
                    task->wait.kind == detail::WaitKind::Seconds ? scaledTimers_ : realTimers_;
                heap.push_back(std::move(task));
                std::push_heap(heap.begin(), heap.end(), EndsLater);
                break;
            }
            default:
                frameWaiters_.push_back(std::move(task));
                break;
        }
        return;
    }
    running_.pop_back();
    EndTask(*task);
}

void Runtime::Resume(std::vector<std::unique_ptr<RoutineTask>>& list,
                     const std::function<bool(const RoutineTask&)>& ready) {
    std::vector<std::unique_ptr<RoutineTask>> waiting;
    waiting.swap(list);
    for (size_t i = 0; i < waiting.size(); ++i) {
        auto& task = waiting[i];
        if (task->stopped || task->ended) {
            EndTask(*task);
            continue;
        }
        if (ready(*task))
            Advance(std::move(task));
        else
            list.push_back(std::move(task));
    }
}

void Runtime::EndTask(RoutineTask& task) {
    while (!task.stack.empty()) {
        task.stack.back().destroy();
        task.stack.pop_back();
    }
    if (!task.ended) {
        task.ended = true;
        task.host->routineCount_--;
    }
}

void Runtime::StopRoutine(Component* host, Coroutine routine) {
    if (!routine) return;
    for (RoutineTask* t : running_)
        if (t->id == routine.id) {
            t->stopped = true;
            return;
        }
    for (auto* list : WaitLists())
        for (auto& task : *list)
            if (task && task->id == routine.id && task->host == host && !task->ended) {
                task->stopped = true;
                EndTask(*task);
            }
}

void Runtime::StopRoutines(Component* host) {
    if (host->routineCount_ == 0) return;
    // Running routines end when they next suspend; destroying their frames now would pull the
    // stack from under them.
    for (RoutineTask* t : running_)
        if (t->host == host) t->stopped = true;
    for (auto* list : WaitLists())
        for (auto& task : *list)
            if (task && task->host == host && !task->ended) {
                task->stopped = true;
                EndTask(*task);
            }
}

size_t Runtime::waitingRoutineCount() {
    size_t n = 0;
    for (auto* list : WaitLists())
        for (auto& task : *list)
            if (task && !task->ended) ++n;
    return n;
}

void Runtime::AddInvoke(Component* host, const std::string& name, float delay, float rate,
                        bool repeating, std::function<void()> call) {
    invokes_.push_back(std::make_unique<InvokeEntry>(InvokeEntry{
        host, name, time_.time + std::max(delay, 0.0f), rate, repeating, std::move(call)}));
}

void Runtime::CancelInvokes(Component* host, const std::string* name) {
    for (auto& e : invokes_)
        if (e->host == host && (!name || e->name == *name)) e->cancelled = true;
}

bool Runtime::HasInvoke(const Component* host, const std::string* name) const {
    for (auto& e : invokes_)
        if (!e->cancelled && e->host == host && (!name || e->name == *name)) return true;
    return false;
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
