// Locks an instance block for the length of one call.
#pragma once

#include "instance/engine_context.h"
#include "platform/handles.h"

namespace engine {

// The context of a locked instance block; null when the handle names no live
// instance (unknown, freed, or a block that is not an instance).
EngineContext* LockInstance(plat::Handle handle);
void UnlockInstance(plat::Handle handle);

// A joined instance holds no data of its own: locking it also locks its main
// instance for the call and takes the main instance's current data, or none
// when the main instance has none or is gone. Returns the main handle left
// locked, or 0.
plat::Handle ShareMainData(EngineContext& joined);
// Ends the joining: the instance holds no data until it opens its own.
void LeaveMainData(EngineContext& joined);

class InstanceLock {
public:
    explicit InstanceLock(plat::Handle handle) : handle_(handle), context_(LockInstance(handle)) {
        if (context_ && context_->joinedTo) main_ = ShareMainData(*context_);
    }
    ~InstanceLock() {
        if (main_) UnlockInstance(main_);
        if (context_) UnlockInstance(handle_);
    }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    EngineContext* get() const { return context_; }
    EngineContext* operator->() const { return context_; }
    explicit operator bool() const { return context_ != nullptr; }

private:
    plat::Handle handle_;
    EngineContext* context_;
    plat::Handle main_ = 0;
};

// Releases the instance's abbreviation and name buffers and clears their pointers.
void FreeInstanceBuffers(EngineContext& context);

}  // namespace engine
