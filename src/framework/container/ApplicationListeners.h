#pragma once

namespace Corvana::Framework
{

/// Told when the application goes to the background (true) and when it returns (false).
class IOnApplicationPauseListener
{
public:
    virtual ~IOnApplicationPauseListener() = default;
    virtual void OnApplicationPause(bool pause) = 0;
};

/// Told when the application gains (true) and loses (false) the focus.
class IOnApplicationFocusListener
{
public:
    virtual ~IOnApplicationFocusListener() = default;
    virtual void OnApplicationFocus(bool focus) = 0;
};

}
