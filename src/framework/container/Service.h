#pragma once

namespace Corvana::Framework
{

template <class T>
class Descriptor;

/// The base of every class that the container holds. The interfaces that a service implements stay plain.
///
/// A class that needs constructor arguments, is served under its interfaces or has members injected says so once
/// (see `Descriptor`); any other is built with its default constructor.
class Service
{
public:
    virtual ~Service() = default;
};

/// A service that belongs to a scene. The container may hand it out, but never disposes it.
class SceneService : public Service
{
};

/// Marks a scene component that an installer registers as an instance of its own class.
class IRegistrable : public SceneService
{
};

/// Something with work to stop when it is released. References to it may outlive the call.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A service that wants a call once the container has built it and injected its members.
class IContainerInitializable
{
public:
    virtual ~IContainerInitializable() = default;
    virtual void Initialize() = 0;
};

/// An object that can be made as good as new for reuse.
class IPoolable
{
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

}
