#pragma once

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

namespace Corvana::Vessra
{

class LogUtil
{
public:
    /// An error and its causes on one line: "HttpError: Could not connect ---> system_error: Connection refused".
    static std::string GetReducedException(const std::exception_ptr& exception);

    /// "Type: message" for an error, then for each error nested in it.
    static std::vector<std::string> GetExceptionSummaries(const std::exception_ptr& exception);

    /// Such as "Corvana.Vessra.VessraClient".
    static std::string FullTypeName(const std::type_info& type);
};

}
