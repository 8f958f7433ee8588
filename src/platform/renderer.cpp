/*
 * Draws batches of textured quads with OpenGL and keeps a device copy of each texture they use.
 * render() walks the batches with one running vertex pointer; for each it fetches the copies
 * through residentOf(), binds the target, sets blending and masks, clears if asked, and draws.
 * Copies are held under weak pointers, so the next render() can free those whose texture is gone.
 * The program, index buffer and attribute arrays set up by the constructor stay in use, and later
 * calls rely on that.
 */
#include "platform/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace kestrow {

namespace {

// In a target, pixel row 0 is also OpenGL's row 0, so that targets are drawn from and read back
// like any picture. Only the copy to the window turns it over.
constexpr const char* vertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    uniform vec2 toClipSpace;
    uniform vec2 perTexel;
    varying vec2 coordinate;
    varying vec4 color;
    void main() {
        gl_Position = vec4(position * toClipSpace - 1.0, 0.0, 1.0);
        coordinate = texel * perTexel;
        color = tint;
    })";

// The sampler is never set and so keeps its initial value 0, the texture unit that glBindTexture
// works on by default.
constexpr const char* fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D image;
    varying vec2 coordinate;
    varying vec4 color;
    void main() { gl_FragColor = texture2D(image, coordinate) * color; })";

enum Attribute : GLuint { positionAttribute, texelAttribute, tintAttribute };

/// As many as 16-bit indices reach.
constexpr int quadsPerCall = 16384;

// Compile errors are not checked one by one, since a shader that failed to compile makes the link
// fail, which throws.
GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertexShader},
                                       std::pair{GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they must be set before it.
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, texelAttribute, "texel");
    glBindAttribLocation(program, tintAttribute, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw std::runtime_error("The graphics driver refused the shaders.");
    return program;
}

// Fills the index buffer once for all draws. Each quad has four vertices and two triangles, so
// quad 1 gets 4, 5, 6, 4, 6, 7. The last index is 16383 * 4 + 3 = 65535, the largest a GLushort
// holds. The buffer stays bound for drawQuads().
void bindQuadIndices() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < quadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::InverseSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::TargetAlpha: return GL_DST_ALPHA;
        case BlendFactor::InverseTargetAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

// Alpha is written in either case; only the colors can be masked. The mask also limits glClear, so
// this must run before clearTarget().
void applyState(Blend blend, Channels channels) {
    const GLboolean colors = channels == Channels::All ? GL_TRUE : GL_FALSE;
    glColorMask(colors, colors, colors, GL_TRUE);
    glBlendFunc(glFactor(blend.source), glFactor(blend.target));
    (blend == blendReplace ? glDisable : glEnable)(GL_BLEND);
}

// The tint holds red in its lowest byte and alpha in its highest, so 0xFF000000 is opaque black.
void clearTarget(std::uint32_t tint) {
    const auto channel = [&](int shift) { return static_cast<float>(tint >> shift & 0xFF) / 255; };
    glClearColor(channel(0), channel(8), channel(16), channel(24));
    glClear(GL_COLOR_BUFFER_BIT);
}

void allocate(GLenum format, Size size, const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
}

/// Coverage goes into both brightness and alpha, which makes it premultiplied white.
void uploadChangedGlyphs(Texture& texture) {
    // Whole rows are sent, from changedTop up to but not including changedBottom. With width 256,
    // top 10 and bottom 12, that is coverage 2560 to 3071, or 1024 bytes of pairs.
    const std::size_t width = texture.size.width;
    const std::size_t first = texture.changedTop * width;
    Bytes pairs;
    pairs.reserve(2 * (texture.changedBottom * width - first));
    for (std::size_t i = first; i < texture.changedBottom * width; ++i) {
        pairs.push_back(texture.coverage[i]);
        pairs.push_back(texture.coverage[i]);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.changedTop, texture.size.width,
                    texture.changedBottom - texture.changedTop, GL_LUMINANCE_ALPHA,
                    GL_UNSIGNED_BYTE, pairs.data());
    texture.changedTop = texture.changedBottom = 0;
}

GLuint createTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Without mipmaps the default minifying filter would leave the texture incomplete, and OpenGL
    // ES 2 by itself allows sizes that aren't powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint createClearedFramebuffer(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // A new target has undefined content, and a mask left by an earlier batch would keep part of
    // it from being cleared.
    applyState(blendNormal, Channels::All);
    clearTarget(0);
    return framebuffer;
}

}  // namespace

Renderer::Renderer() {
    const GLuint program = buildProgram();
    glUseProgram(program);
    toClipSpace_ = glGetUniformLocation(program, "toClipSpace");
    perTexel_ = glGetUniformLocation(program, "perTexel");
    for (const Attribute attribute : {positionAttribute, texelAttribute, tintAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
    bindQuadIndices();
    // Dithering is on by default and may change the stored colors.
    glDisable(GL_DITHER);
}

// Returns a reference into the map, which stays valid while other entries are added, so render()
// can hold one copy while it fetches another.
const Renderer::Resident& Renderer::residentOf(const std::shared_ptr<Texture>& texture) {
    Resident& resident = residents_[texture];
    if (resident.texture == 0) {
        resident = {.texture = createTexture(), .size = texture->size};
        switch (texture->kind) {
            case Texture::Kind::Picture: {
                // A picture's size is taken from the loaded bitmap. One that can't be loaded
                // becomes a single zero pixel and isn't tried again.
                const Bitmap bitmap =
                    texture->load().value_or(Bitmap{{1, 1}, Bytes(Bitmap::channels)});
                resident.size = bitmap.size;
                allocate(GL_RGBA, bitmap.size, bitmap.pixels.data());
                break;
            }
            case Texture::Kind::Glyphs: allocate(GL_LUMINANCE_ALPHA, resident.size, nullptr); break;
            case Texture::Kind::Target:
                allocate(GL_RGBA, resident.size, nullptr);
                resident.framebuffer = createClearedFramebuffer(resident.texture);
                break;
        }
    }
    if (texture->changedBottom > texture->changedTop) {
        glBindTexture(GL_TEXTURE_2D, resident.texture);
        uploadChangedGlyphs(*texture);
    }
    return resident;
}

void Renderer::bindTarget(const Resident& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.width, target.size.height);
    // The two factors take pixels to clip space: in a target 200 wide, x = 50 gives 50 * 0.01 - 1
    // = -0.5.
    glUniform2f(toClipSpace_, 2 / static_cast<float>(target.size.width),
                2 / static_cast<float>(target.size.height));
}

void Renderer::drawQuads(const Resident& texture, const Vertex* vertices, int quads) const {
    glBindTexture(GL_TEXTURE_2D, texture.texture);
    glUniform2f(perTexel_, 1 / static_cast<float>(texture.size.width),
                1 / static_cast<float>(texture.size.height));
    // Larger batches are split: 20000 quads go as 16384 and 3616. Moving the vertex pointer lets
    // each call use the same indices from 0.
    for (; quads > 0; quads -= quadsPerCall) {
        const int count = std::min(quads, quadsPerCall);
        // The renderer binds no array buffer, so these are addresses in the program's memory, and
        // the vertices must stay in place until the draw call.
        glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              &vertices->x);
        glVertexAttribPointer(texelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->u);
        glVertexAttribPointer(tintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              &vertices->tint);
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
        vertices += std::ptrdiff_t{count} * 4;
    }
}

void Renderer::render(const DrawList& list) {
    releaseUnused();
    const Vertex* vertices = list.vertices.data();
    for (const Batch& batch : list.batches) {
        // Making a resident changes the bindings, so both are fetched before anything is bound.
        const Resident* texture = batch.texture ? &residentOf(batch.texture) : nullptr;
        bindTarget(residentOf(batch.target));
        applyState(batch.blend, batch.channels);
        if (batch.clearTo) clearTarget(*batch.clearTo);
        if (texture != nullptr) drawQuads(*texture, vertices, batch.quads);
        vertices += std::ptrdiff_t{batch.quads} * 4;
    }
}

// Rows come back from row 0 up, the order pictures use. A target not drawn to yet is created here
// and reads as zeros.
Bitmap Renderer::readPixels(const std::shared_ptr<Texture>& target) {
    const Size size = target->size;
    Bitmap bitmap{size,
                  Bytes(static_cast<std::size_t>(size.width) * size.height * Bitmap::channels)};
    bindTarget(residentOf(target));
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Renderer::copyToWindow(const std::shared_ptr<Texture>& screen, Size window) {
    const Resident& source = residentOf(screen);
    bindTarget({.size = window});
    // Masks leave the screen layer's alpha changed, and a compositor must not see through it.
    applyState(blendReplace, Channels::All);
    clearTarget(0xFF000000);
    // Comes after the clear, which has set alpha to 1, so that the copy can change only the
    // colors.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);

    const auto x = static_cast<float>(window.width);
    const auto y = static_cast<float>(window.height);
    const auto u = static_cast<float>(source.size.width);
    const auto v = static_cast<float>(source.size.height);
    constexpr std::uint32_t untinted = 0xFFFFFFFF;
    // Puts the target's row 0 at the window's top, where y is largest, which turns the picture
    // over.
    const std::array<Vertex, 4> quad{{{0, y, 0, 0, untinted},
                                      {x, y, u, 0, untinted},
                                      {x, 0, u, v, untinted},
                                      {0, 0, 0, v, untinted}}};
    drawQuads(source, quad.data(), 1);
}

void Renderer::releaseUnused() {
    std::erase_if(residents_, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        // Pictures and glyphs have framebuffer 0, which OpenGL ignores when deleting.
        glDeleteFramebuffers(1, &entry.second.framebuffer);
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

}  // namespace kestrow
