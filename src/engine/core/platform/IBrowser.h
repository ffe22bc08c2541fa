#pragma once

#include <string>

namespace Engine
{

/// The system's web browser.
class IBrowser
{
public:
    virtual ~IBrowser() = default;

    virtual void OpenUrl(const std::string& address) = 0;
};

}
