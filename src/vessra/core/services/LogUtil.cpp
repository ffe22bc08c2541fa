/*
 * Turns an exception and the causes nested in it into short readable texts, outermost first.
 * GetExceptionSummaries walks the chain and GetReducedException joins its result.
 */
#include "vessra/core/services/LogUtil.h"

#include "engine/core/Text.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <memory>

namespace Corvana::Vessra
{

namespace
{

// For example, "std._Nested_exception<Corvana.Vessra.HttpError>" is cut after the first bracket,
// then at the closing one, then after the last dot, leaving "HttpError".
std::string ShortTypeName(const std::type_info& type)
{
    auto name = LogUtil::FullTypeName(type);

    // An error thrown by std::throw_with_nested is of a class template around the type that matters.
    if (const auto open = name.find('<'); open != name.npos && name.starts_with("std."))
        name = name.substr(open + 1);
    name = name.substr(0, name.find_first_of("<>"));
    // Without a dot, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind('.') + 1);
}

}

std::string LogUtil::GetReducedException(const std::exception_ptr& exception)
{
    return Engine::Join(GetExceptionSummaries(exception), " ---> ");
}

std::vector<std::string> LogUtil::GetExceptionSummaries(const std::exception_ptr& exception)
{
    std::vector<std::string> summaries;
    for (auto next = exception; next;)
    {
        try
        {
            // Clearing `next` first ends the loop unless the handler below finds a nested cause. A
            // null exception never enters it and gives an empty list.
            std::rethrow_exception(std::exchange(next, nullptr));
        }
        catch (const std::exception& error)
        {
            summaries.push_back(fmt::format("{}: {}", ShortTypeName(typeid(error)), error.what()));
            if (const auto* nested = dynamic_cast<const std::nested_exception*>(&error))
                next = nested->nested_ptr();
        }
        catch (...)
        {
            summaries.emplace_back("Unknown error");
        }
    }
    return summaries;
}

std::string LogUtil::FullTypeName(const std::type_info& type)
{
    return Engine::ReplaceAll(Engine::TypeName(type), "::", ".");
}

}
