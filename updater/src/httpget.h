#pragma once

#include <ostream>
#include <string>

// One GET of an "http://" or "https://" address (TLS with the system's
// certificate authorities and a host name check); the body goes to the output
// with the download status line. Other schemes are refused. Failures go
// through the error route; returns false then.
bool httpGet(const std::string &address, std::ostream &output);
