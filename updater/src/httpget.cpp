/*
 * Fetches one address into the caller's stream and reports progress on the way. httpGet picks a
 * plain or a TLS session by the scheme, sends the request and checks the status before a byte of
 * the body is written; copyWithProgress then moves the body in chunks, advancing the progress and
 * the status line with each. Poco and standard exceptions end in the error route and a false
 * result. The data is written as it arrives, so after a failure the output may hold part of the
 * body.
 */
#include "httpget.h"

#include "messageroutes.h"
#include "sizetext.h"
#include "updateui.h"

#include <Poco/Exception.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/HTTPSClientSession.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/RejectCertificateHandler.h>
#include <Poco/Net/SSLManager.h>
#include <Poco/Timestamp.h>
#include <Poco/URI.h>

#include <memory>
#include <mutex>

namespace {

const std::streamsize downloadChunk = 10240;

Poco::Net::Context::Ptr clientContext()
{
    static std::once_flag once;
    static Poco::Net::Context::Ptr context;
    // The context is set up by the first https request and shared by later ones; if the setup
    // throws, call_once lets the next request try again.
    std::call_once(once, [] {
        Poco::Net::Context::Params params;
        params.verificationMode = Poco::Net::Context::VERIFY_STRICT;
        params.loadDefaultCAs = true;
        context = new Poco::Net::Context(Poco::Net::Context::TLS_CLIENT_USE, params);
        // A server that offers nothing newer than TLS 1.1 fails the handshake.
        context->requireMinimumProtocol(Poco::Net::Context::PROTO_TLSV1_2);
        // a certificate that fails the check ends the connection
        Poco::Net::SSLManager::instance().initializeClient(
                nullptr, new Poco::Net::RejectCertificateHandler(false), context);
    });
    return context;
}

void replaceStatusLine(std::uint64_t total, long long length, const Poco::Timestamp &start)
{
    std::string text = "Downloading " + sizeText(static_cast<std::uint32_t>(total));
    if (length >= 0)
        text += " / " + sizeText(static_cast<std::uint32_t>(length));
    const Poco::Timestamp::TimeDiff elapsed = start.elapsed();
    // Elapsed time is in microseconds, so the rate appears after five seconds. 12000000 bytes in 6
    // seconds give 12000000 * 1000000 / 6000000 = 2000000 bytes per second; multiplying first
    // keeps the integer division precise.
    if (elapsed > 5000000) {
        const std::uint64_t rate = total * 1000000 / static_cast<std::uint64_t>(elapsed);
        text += " (" + sizeText(static_cast<std::uint32_t>(rate)) + "/s)";
    }
    if (UpdateUI *ui = UpdateUI::current())
        ui->replaceLastLine(text + "        ");
}

// Copies the body in chunks with the status line; returns the bytes copied.
std::uint64_t copyWithProgress(std::istream &input, std::ostream &output, long long length)
{
    const Poco::Timestamp start;
    std::uint64_t total = 0;
    std::uint64_t stepped = 0;
    char buffer[downloadChunk];
    for (;;) {
        input.read(buffer, downloadChunk);
        // A short last read sets the fail state but still delivers bytes, so they are counted and
        // written before the streams are tested. A body of 25000 bytes comes as 10240, 10240 and
        // 4520, and the third round ends the loop.
        const std::streamsize got = input.gcount();
        if (got <= 0)
            break;
        total += static_cast<std::uint64_t>(got);
        output.write(buffer, got);
        Routes::step(static_cast<int>(total - stepped));
        stepped = total;
        replaceStatusLine(total, length, start);
        if (!input || !output)
            break;
    }
    if (UpdateUI *ui = UpdateUI::current())
        ui->addLine(std::string());
    if (total > stepped)
        Routes::step(static_cast<int>(total - stepped));
    return total;
}

} // namespace

bool httpGet(const std::string &address, std::ostream &output)
{
    Routes::info("Start download file: " + address);
    try {
        const Poco::URI uri(address);
        const std::string scheme = uri.getScheme();
        if (scheme != "http" && scheme != "https")
            throw Poco::UnknownURISchemeException(address);
        // The body stream belongs to the session, which therefore has to live until the copy is
        // done.
        std::unique_ptr<Poco::Net::HTTPClientSession> session;
        if (scheme == "https")
            session = std::make_unique<Poco::Net::HTTPSClientSession>(uri.getHost(), uri.getPort(),
                                                                      clientContext());
        else
            session = std::make_unique<Poco::Net::HTTPClientSession>(uri.getHost(), uri.getPort());
        std::string path = uri.getPathAndQuery();
        if (path.empty())
            path = "/";
        Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, path,
                                       Poco::Net::HTTPMessage::HTTP_1_1);
        session->sendRequest(request);
        Poco::Net::HTTPResponse response;
        std::istream &body = session->receiveResponse(response);
        // Negative when the server declares no length; the status line then shows no total and the
        // completeness check is skipped.
        const long long length = response.getContentLength64();
        Routes::log("Status: " + std::to_string(int(response.getStatus())) + " Reason: "
                    + response.getReason() + " Content-length: " + std::to_string(length));
        // Only 200 passes: a redirect is not followed, and an error page never reaches the output.
        if (response.getStatus() != Poco::Net::HTTPResponse::HTTP_OK)
            throw Poco::Net::HTTPException("Invalid http response: Status: "
                                           + std::to_string(int(response.getStatus()))
                                           + " reason: " + response.getReason());
        // The total is an int; an unknown length, or one above 0x7fffffff, is passed as 0.
        Routes::setTotal(length >= 0 && length <= 0x7fffffff ? static_cast<int>(length) : 0);
        const std::uint64_t copied = copyWithProgress(body, output, length);
        // Tested before the length, so that a failed write is reported as such and not as an
        // incomplete download.
        if (!output)
            throw Poco::WriteFileException("Cannot write the downloaded data");
        // a body that ends before its declared length is an incomplete download
        if (length >= 0 && copied != static_cast<std::uint64_t>(length))
            throw Poco::Net::MessageException("Incomplete download: received "
                                              + std::to_string(copied) + " of "
                                              + std::to_string(length) + " bytes");
        Routes::info("Download complete.");
        return true;
    } catch (const Poco::Exception &e) {
        // Has to stand before the std::exception handler, which would also catch Poco's
        // exceptions.
        Routes::error(Routes::displayText(e));
    } catch (const std::exception &e) {
        Routes::error(e.what());
    }
    return false;
}
