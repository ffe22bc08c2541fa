#include "vessra/api/attributes/UserAttributes.h"

namespace Corvana::Vessra::Api
{

UserAttributes::UserAttributes(AbstractVessraApiService& service) : VessraApiUserAttributes(service), _service(service)
{
}

}
