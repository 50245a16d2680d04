// The benchmark's reference: four blended full-screen layers and nothing else.
// Takes the time at which it was started, and prints a frame's milliseconds, the seconds to the first, and peak MB.

#include "Measures.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void attach(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void prepareLayer()
{
    // The sampler is left at its initial value of 0, the texture unit that is active here.
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER,
           "attribute vec2 p; varying vec2 uv; void main() { uv = p; gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0); }");
    attach(program, GL_FRAGMENT_SHADER,
           "precision mediump float; varying vec2 uv; uniform sampler2D t; void main() { gl_FragColor = texture2D(t, "
           "uv); }");
    glLinkProgram(program);
    glUseProgram(program);

    // Every channel is 128, a half-transparent grey with its alpha already multiplied in, as the
    // blend function below expects. Each layer therefore has to read what lies under it.
    const std::vector<GLubyte> pixels(kWidth * kHeight * 4, 128);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // There are no mipmaps, and OpenGL ES 2.0 asks for clamping where sides are not powers of two;
    // without these settings the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Static, because OpenGL keeps the pointer and reads the corners at each draw, long after this
    // function has returned.
    static constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void drawFrame()
{
    glClear(GL_COLOR_BUFFER_BIT);
    for (int layer = 0; layer < 4; ++layer)
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Waits for the drawing to be done, so that the timing covers the work and not just the
    // queuing of commands.
    glFinish();
}

} // namespace

int main(int argc, char** argv)
{
    SDL_Init(SDL_INIT_VIDEO);
    // The context attributes have to be set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    if (argc != 2 || !SDL_GL_CreateContext(SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL)))
        return 1;
    prepareLayer();
    drawFrame();
    // Taken before the 600 timed frames, so it covers the launch and the first frame alone.
    const double launchSeconds = epochSeconds() - std::atof(argv[1]);

    std::vector<double> frames(600);
    std::ranges::generate(frames, [] { return millisecondsOf(drawFrame); });
    std::printf("%f %f %f\n", percentile(frames, 0.5), launchSeconds, peakMegabytes());
}
