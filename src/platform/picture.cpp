/*
 * Prepares two textures for one PNG, full size and halved, whose loaders hold their own copy of
 * the path and each decode the file separately.
 */
#include "platform/picture.h"

#include "platform/draw_list.h"

namespace kestrow {

Picture::Picture(const std::filesystem::path& file)
    : whole_(std::make_shared<Texture>()), halved_(std::make_shared<Texture>()) {
    whole_->kind = halved_->kind = Texture::Kind::Picture;
    whole_->load = [file] { return loadPng(file); };
    halved_->load = [file] {
        const std::optional<Bitmap> bitmap = loadPng(file);
        return bitmap ? std::optional(bitmap->halved()) : std::nullopt;
    };
}

}  // namespace kestrow
