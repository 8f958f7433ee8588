#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

struct LicenseText {
    const char* file;
    const char*
        phrase;  ///< From near the end of the licence, so that a cut or merely named one misses it.
};

// Everything that is compiled into the game or shipped in its data folder.
constexpr LicenseText licenseTexts[] = {
    {"json.txt", "WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE"},
    {"asio.txt", "OR THE USE OR OTHER\n DEALINGS IN THE SOFTWARE."},
    {"utfcpp.txt", "OR THE USE OR OTHER\n DEALINGS IN THE SOFTWARE."},
    {"roboto.txt", "END OF TERMS AND CONDITIONS"},
    {"material-icons.txt", "END OF TERMS AND CONDITIONS"},
    {"twemoji.txt", "WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN"},
    {"twemoji-graphics.txt", "Creative Commons may be contacted at creativecommons.org."},
    {"passwords.txt", "It is assumed to be in the public domain."},
};

TEST(LicenseTexts, TravelInTheDataFolderInFull) {
    const test::TestHost machine;
    for (const auto& [file, phrase] : licenseTexts) {
        const auto text = readFile(host.dataFolder / "licenses" / file);
        ASSERT_TRUE(text) << file;
        EXPECT_NE(text->find(phrase), std::string::npos) << file;
    }
}

}  // namespace
}  // namespace kestrow
