// The account server's replies are outside input: no bytes may crash their readers, a success they accept always
// names an account and a token, a log-in's saved game is whole Base64, and what a tip shows of a server's text is
// short, printable and free of markup.
#include "platform/web/WebRequest.hpp"
#include "shell/account/AccountProtocol.hpp"
#include "shell/account/AccountReplies.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckShown(std::string_view text) {
    const std::string shown = bg::account::Shown(text);
    if (shown.size() > bg::account::MaxShownText) std::abort();
    for (const char c : shown) {
        if (static_cast<unsigned char>(c) < ' ' || c == 127 || c == '<' || c == '>') std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bg::account;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckShown(text);

    bg::login_Json login;
    if (ReadLoginReply(text, login) == 0) {
        CheckShown(login.msg);
        if (login.code == Success) {
            if (login.userid <= 0 || login.token.empty()) std::abort();
            // The decoded copy goes back as the same reply.
            const nlohmann::json again = {{"code", Success},
                                          {"userid", login.userid},
                                          {"token", login.token},
                                          {"config", bg::Base64::Encode(login.config)}};
            bg::login_Json reread;
            if (ReadLoginReply(again.dump(), reread) != 0 || reread.config != login.config) std::abort();
        }
    } else if (ReadLoginReply(text, login) != BadReply) {
        std::abort();
    }

    bg::register_Json registered;
    if (ReadRegisterReply(text, registered) == 0 && registered.code == Success &&
        (registered.userid <= 0 || registered.token.empty()))
        std::abort();

    bg::getconfig_Json config;
    ReadConfigReply(text, config);
    bg::UtilConfig_Json head;
    std::string value;
    ReadCodeReply(text, head);
    ReadValueReply(text, head, value);
    return 0;
}
