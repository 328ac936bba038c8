#pragma once
// Something that finishes on a later frame: a scene load, a web request, a resource load.
// Routines can wait for one; the wait is tested once per frame.
namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    // From 0 to 1; 1 when done.
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
