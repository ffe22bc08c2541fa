#pragma once

#include <string>

namespace Corvana::Framework
{

/// Such as "NotFound" for 404. A code without a name gives its digits.
std::string HttpStatusName(int status);

}
