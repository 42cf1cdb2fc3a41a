// Feeds any bytes to the web-link list reader, as URLNames.txt. The menus take
// at most MaxWebLinks links and the rest is kept as text; writing what was read
// and reading it again must give the same links and the same rest, and a
// link opens only an http or https address.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "shell/WebLinks.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const WebLinkFile first = ParseWebLinkFile(bytes, MaxWebLinks);
    if (first.Links.size() > MaxWebLinks
        || (!first.Rest.isEmpty() && first.Links.size() != MaxWebLinks))
        abort();
    for (const WebLink& link : first.Links) {
        if (link.Caption.contains(QLatin1Char('\r')) || link.Caption.contains(QLatin1Char('\n')))
            abort();
        if (const auto url = WebAddressOf(link.Caption)) {
            const QString scheme = url->scheme();
            if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
                abort();
        }
    }
    const QByteArray written = WebLinksFileBytes(first.Links, first.Rest);
    const WebLinkFile second = ParseWebLinkFile(written, MaxWebLinks);
    if (second.Links != first.Links || second.Rest != first.Rest)
        abort();
    return 0;
}
