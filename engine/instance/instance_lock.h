// Locks an instance block for the length of one call.
#pragma once

#include "instance/engine_context.h"
#include "platform/handles.h"

namespace engine {

// The context of a locked instance block; null when the handle names no live
// instance (unknown, freed, or a block that is not an instance).
EngineContext* LockInstance(plat::Handle handle);
void UnlockInstance(plat::Handle handle);

class InstanceLock {
public:
    explicit InstanceLock(plat::Handle handle) : handle_(handle), context_(LockInstance(handle)) {}
    ~InstanceLock() {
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
};

// Releases the instance's abbreviation and name buffers and clears their pointers.
void FreeInstanceBuffers(EngineContext& context);

}  // namespace engine
