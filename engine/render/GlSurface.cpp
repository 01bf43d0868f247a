/*
 * Opens an SDL window with a core-profile OpenGL context and notes what its framebuffer can do.
 * Create tries the framebuffer layouts in turn, then stores the depth, stencil and back-buffer
 * facts that the accessors report. Drawable sizes are asked of SDL at each call, so they follow a
 * resize.
 */
#include "engine/render/GlSurface.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<GlSurface> GlSurface::Create(const Options& o, std::string& error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    std::unique_ptr<GlSurface> s(new GlSurface());
    // Depth and stencil in the window itself let frames be drawn straight into it; a display
    // that cannot give them still gets a window, and frames go through an offscreen buffer.
    for (int stencil : {8, 0}) {
        // SDL reads these attributes while it makes the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil);
        s->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
        if (!s->window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            // The reason stays in error while the loop moves on; after the last try the null
            // context below ends Create.
            continue;
        }
        s->context_ = SDL_GL_CreateContext(s->window_);
        if (s->context_) break;
        error = std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError();
        // The framebuffer format goes with the window, so the next try needs a new one. The null
        // keeps the destructor from destroying this one again.
        SDL_DestroyWindow(s->window_);
        s->window_ = nullptr;
    }
    if (!s->context_) return nullptr;
    // An earlier try may have left its message here although a later one worked.
    error.clear();
    SDL_GL_MakeCurrent(s->window_, s->context_);
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    int depth = 0, stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    // The sizes asked for above are requests, so the decision rests on what was granted: 24 and 8
    // pass, 24 and 0 do not.
    s->depthStencil_ = depth >= 24 && stencil >= 8;
    s->swapKeepsBack_ = VideoDriver() == "offscreen";
    return s;
}

GlSurface::~GlSurface() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

int GlSurface::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlSurface::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlSurface::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }
void GlSurface::Swap() {
    SDL_GL_SwapWindow(window_);
    ++swaps_;
}

std::string GlSurface::VideoDriver() {
    // SDL gives null while no video driver is running, and a std::string must not be built from
    // null.
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

}  // namespace engine
