// The yardstick for start-up time and memory: a window with one triangle in it. Without the
// triangle, a software renderer would never load the compiler that all real drawing needs.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>

namespace {

void drawTriangle() {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, "attribute vec4 p; void main() { gl_Position = p; }");
    attach(GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(1.0); }");
    glLinkProgram(program);
    glUseProgram(program);

    constexpr std::array<GLfloat, 6> corners{0, 0, 1, 0, 0, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Kestrow", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) return 1;
    glClear(GL_COLOR_BUFFER_BIT);
    drawTriangle();
    SDL_GL_SwapWindow(window);

    SDL_Event event{};
    while (event.type != SDL_QUIT) SDL_WaitEvent(&event);
    SDL_Quit();
    return 0;
}
