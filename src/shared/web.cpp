/*
 * Opens the product site in the browser through the platform's openUrl.
 */
#include "shared/web.h"

#include "platform/shell.h"

namespace qv::web {

void lanciabrowser() { openUrl(kProductSite); }

}  // namespace qv::web
