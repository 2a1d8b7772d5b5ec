// News, pages and pictures. For a consent page, having read it is having accepted it.
#pragma once

#include "server/routes/Call.h"

namespace Server {

Reply ListNews(Call& call);
Reply MarkNewsRead(Call& call);
Reply GetPage(Call& call);
Reply MarkPageRead(Call& call);
Reply GetPicture(Call& call);

}  // namespace Server
