/*
 * Identifies an exception by rethrowing it and matching its type, to get its text or to decide
 * whether it is reported.
 */
#include "engine/core/Errors.h"

#include "engine/core/Console.h"

namespace Engine
{

std::string Describe(const std::exception_ptr& error)
{
    try
    {
        // The pointer must not be null, since rethrowing null is undefined.
        std::rethrow_exception(error);
    }
    catch (const std::exception& known)
    {
        return known.what();
    }
    catch (...)
    {
        return "Unknown error";
    }
}

void ReportError(const std::exception_ptr& error) noexcept
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const OperationCanceledException&)
    {
    }
    catch (...)
    {
        Console::Exception(Describe(error));
    }
}

}
