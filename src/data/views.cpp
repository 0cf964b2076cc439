#include "data/view.h"

namespace data {

// The stored views of the database, by name.
void registerBuiltinViews()
{
}

}  // namespace data
