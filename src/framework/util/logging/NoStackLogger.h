#pragma once

#include <memory>
#include <string_view>

namespace Corvana::Framework
{

class ILogger;

class ISimpleLogger
{
public:
    virtual ~ISimpleLogger() = default;

    virtual void Log(std::string_view text) = 0;
};

/// Writes ordinary lines under a service's name, never with a stack trace.
class NoStackLogger final : public ISimpleLogger
{
public:
    explicit NoStackLogger(std::string_view serviceName);

    void Log(std::string_view text) override;

private:
    std::shared_ptr<ILogger> _logger;
};

class NoStackLoggerFactory
{
public:
    static std::unique_ptr<ISimpleLogger> CreateLogger(std::string_view serviceName);
};

}
