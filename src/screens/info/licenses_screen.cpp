/*
 * Builds a page of licence notices, with a title, a notice and a link button for each entry. The
 * constructor creates the items at provisional heights and keeps handles to them in entries_.
 * refresh() then stacks them from the text heights of the notices, so it can run again whenever
 * those heights change. A button's tag is the address itself, which lets choose() pass it on
 * without a lookup.
 */
#include "screens/info/licenses_screen.h"

#include "foundation/build_settings.h"
#include "platform/host.h"
#include "screens/page_items.h"

namespace kestrow {
namespace {

struct License {
    std::string title;
    std::string notice;
    // Becomes the tag of the entry's button, so it has to be a full address and must not be
    // "back".
    std::string link;
};

constexpr const char* apachePage = "https://www.apache.org/licenses/LICENSE-2.0";

constexpr const char* apacheNotice =
    "Licensed under the Apache License, Version 2.0 (the \"License\"); you may not use this file "
    "except in compliance with the License. You may obtain a copy of the License at\n\n"
    "www.apache.org/licenses/LICENSE-2.0\n\n"
    "Unless required by applicable law or agreed to in writing, software distributed under the "
    "License is distributed on an \"AS IS\" BASIS, WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, "
    "either express or implied. See the License for the specific language governing permissions "
    "and limitations under the License.";

constexpr const char* mitNotice =
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this software "
    "and associated documentation files (the \"Software\"), to deal in the Software without "
    "restriction, including without limitation the rights to use, copy, modify, merge, publish, "
    "distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the "
    "Software is furnished to do so, subject to the following conditions:\n\n"
    "The above copyright notice and this permission notice shall be included in all copies or "
    "substantial portions of the Software.\n\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, "
    "INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR "
    "PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR "
    "ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, "
    "ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE "
    "SOFTWARE.";

// Builds the list in display order. The s suffix makes a std::string of the joined literals before
// it, since two C strings can't be added with +.
std::vector<License> licenses() {
    using namespace std::string_literals;
    return {
        {"Material Design Icons",
         "Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush\n\n"s + apacheNotice,
         apachePage},
        {"Animated pieces", "Drawn and animated by the Kestrow project.",
         std::string(build::webSite)},
        {"Roboto", "Copyright 2015 Google Inc.\n\n"s + apacheNotice, apachePage},
        {"Twemoji",
         "Copyright (c) 2018 Twitter, Inc and other contributors\n\n"
         "The graphics, here scaled down and gathered on sheets, are licensed under CC-BY 4.0: "
         "creativecommons.org/licenses/by/4.0\n\n"
         "The package is licensed under the MIT License:\n\n"s +
             mitNotice,
         "https://creativecommons.org/licenses/by/4.0/"},
    };
}

}  // namespace

oMenuLicenses::oMenuLicenses() : SlideInScreen(briskExit) {
    addHeading(*menu, {"menu_about", "licenses"});
    // The loop keeps the returned list alive until its end, so the reference to the entry stays
    // valid throughout the body.
    for (const License& license : licenses()) {
        // The 0 is a placeholder for y here and in the two items below; refresh() sets the real
        // places.
        auto& title = addFixedLabel(*menu, 0, license.title);
        title.font = fonts.medium;
        auto& notice = addParagraph(*menu, 0, 0.023, license.notice);
        // These settings shape the items created after them, so they have to come before the
        // button.
        scr_menu_set_button_settings(*menu, HAlign::Centre, VAlign::Middle, fonts.medium, 0.5,
                                     0.06);
        auto& button = scr_menu_create_button(*menu, 0.5, 0, "", "", license.link);
        button.setFixedText("LICENSE");
        button.textScale = 0.65;
        entries_.push_back({title, notice, button});
    }
    driveMenu();
}

// Walks down the page, each place following from the one before. With a notice 0.2 high, the first
// title is at 0.26, its notice at 0.29, its button at 0.54 and the next title at 0.64.
void oMenuLicenses::refresh() {
    double y = 0.26;
    for (const Entry& entry : entries_) {
        entry.title->y = y;
        entry.notice->y = entry.title->y + 0.03;
        entry.button->y = entry.notice->y + entry.notice->textHeight + 0.05;
        y = entry.button->y + 0.1;
    }
    // The page ends 0.1 below the last button, or at 0.26 if there are no entries.
    menuHeight = y;
}

void oMenuLicenses::choose(const std::string& tag) {
    if (tag != "back") host.desktop->openLink(tag);
}

}  // namespace kestrow
