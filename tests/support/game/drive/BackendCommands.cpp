/// The commands that watch and steer the local server.
#include "engine/core/Text.h"
#include "support/game/drive/DriveSession.h"

DRIVE_COMMAND("requests", [](DriveSession& session, const DriveWords&, DriveAnswer& answer) {
    answer["requests"] = DriveAnswer::array();
    // Taking the requests empties the log, so each answer holds those since the last taking. The
    // names bind by position and depend on the order of the request's members.
    for (const auto& [method, path, bearer, body, status] : session.game.Backend().TakeRequests()) {
        answer["requests"].push_back(
            {{"method", method}, {"path", path}, {"bearer", bearer}, {"body", body}, {"status", status}});
    }
});

DRIVE_COMMAND("reply METHOD ROUTE STATUS BODY [DELAY]",
              [](DriveSession& session, const DriveWords& words, DriveAnswer&) {
                  const std::string method = Engine::Text::ToUpper(words[0]);
                  const std::string& route = words[1];
                  // Text that is no number becomes -1, which the range check below refuses.
                  const int status = Engine::Text::ParseInt(words[2]).value_or(-1);
                  if (status != 0 && (status < 200 || status > 599))
                      throw std::runtime_error("A status is 0, or from 200 to 599");
                  // Read before anything is scripted, so that a bad delay leaves the server as it
                  // was.
                  const float delay = words.Seconds(4);

                  session.game.Backend().ScriptReply(method, route, {status, words[3]});
                  if (delay > 0) session.game.DelayNextReply(method, route.substr(0, route.find('*')), delay);
              });
