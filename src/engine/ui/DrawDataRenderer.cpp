/*
 * Uploads Dear ImGui's vertex and index lists and issues one indexed draw for each visible
 * command, through a single small shader. Init builds the program, vertex array and two buffers;
 * Render refills the same buffers list by list; Shutdown frees them. A nonzero `_program` is the
 * mark that all of these exist, and Render does nothing without it. Render brackets its work with
 * SavedState::Read and Restore, and within a frame it tracks the bound texture, coverage mode and
 * vertex offset to skip GL calls that would change nothing.
 */
#include "engine/ui/DrawDataRenderer.h"

#include <imgui.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/render/Gl.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

namespace {

constexpr const char* kVertexShader = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
// Display points to clip space: scale in xy, offset in zw.
uniform vec4 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition * uScreen.xy + uScreen.zw, 0.0, 1.0);
}
)";

// A one-channel texture samples as (r, 0, 0, 1), which would draw solid red boxes. With uCoverage
// set the texel is rebuilt as white with r for alpha, so a coverage of 0.5 gives the vertex colour
// at half its alpha.
constexpr const char* kFragmentShader = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
uniform bool uCoverage;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uPicture, vUv);
    fragColor = vColor * (uCoverage ? vec4(1.0, 1.0, 1.0, texel.r) : texel);
}
)";

// ImDrawIdx can be configured as 16 or 32 bits, so the GL type follows its size; a mismatch would
// make GL read the wrong indices.
constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

// The texture id carries the GL name itself, not a pointer to anything. The step through intptr_t
// is needed because a pointer cannot be cast straight to a narrower integer.
GLuint Name(ImTextureID texture) {
    return static_cast<GLuint>(reinterpret_cast<intptr_t>(texture));
}

// What Render changes, read before and put back after, so the 3D renderer's own bookkeeping of
// what is bound stays true.
struct SavedState {
    GLint program = 0;
    GLint activeTexture = 0;
    GLint texture = 0;
    GLint vertexArray = 0;
    GLint arrayBuffer = 0;
    GLint viewport[4] = {};
    GLint scissorBox[4] = {};
    GLint blendSourceRgb = 0;
    GLint blendDestinationRgb = 0;
    GLint blendSourceAlpha = 0;
    GLint blendDestinationAlpha = 0;
    GLint blendEquationRgb = 0;
    GLint blendEquationAlpha = 0;
    GLboolean blend = GL_FALSE;
    GLboolean cullFace = GL_FALSE;
    GLboolean depthTest = GL_FALSE;
    GLboolean stencilTest = GL_FALSE;
    GLboolean scissorTest = GL_FALSE;

    static SavedState Read() {
        SavedState s;
        glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeTexture);
        // The 2D texture binding belongs to the active unit. The caller's unit is recorded first,
        // then unit 0, the one Render draws with, is selected so that its binding is the one read.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.arrayBuffer);
        glGetIntegerv(GL_VIEWPORT, s.viewport);
        glGetIntegerv(GL_SCISSOR_BOX, s.scissorBox);
        glGetIntegerv(GL_BLEND_SRC_RGB, &s.blendSourceRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &s.blendDestinationRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &s.blendSourceAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &s.blendDestinationAlpha);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &s.blendEquationRgb);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &s.blendEquationAlpha);
        s.blend = glIsEnabled(GL_BLEND);
        s.cullFace = glIsEnabled(GL_CULL_FACE);
        s.depthTest = glIsEnabled(GL_DEPTH_TEST);
        s.stencilTest = glIsEnabled(GL_STENCIL_TEST);
        s.scissorTest = glIsEnabled(GL_SCISSOR_TEST);
        return s;
    }

    void Restore() const {
        glUseProgram(static_cast<GLuint>(program));
        // Unit 0 is still active here, so the texture goes back where it was read; only then is
        // the caller's unit selected. Swapping the two would bind the texture to the wrong unit.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        // The index buffer binding is part of the vertex array, so it needs no restoring of its
        // own.
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
        glBlendEquationSeparate(static_cast<GLenum>(blendEquationRgb),
                                static_cast<GLenum>(blendEquationAlpha));
        glBlendFuncSeparate(static_cast<GLenum>(blendSourceRgb), static_cast<GLenum>(blendDestinationRgb),
                            static_cast<GLenum>(blendSourceAlpha),
                            static_cast<GLenum>(blendDestinationAlpha));
        const auto set = [](GLenum capability, GLboolean on) {
            on == GL_TRUE ? glEnable(capability) : glDisable(capability);
        };
        set(GL_BLEND, blend);
        set(GL_CULL_FACE, cullFace);
        set(GL_DEPTH_TEST, depthTest);
        set(GL_STENCIL_TEST, stencilTest);
        set(GL_SCISSOR_TEST, scissorTest);
    }
};

}  // namespace

DrawDataRenderer::~DrawDataRenderer() {
    // After a successful Init this deletes GL objects, so the context must still be current;
    // otherwise it makes no GL calls.
    Shutdown();
}

bool DrawDataRenderer::Init(std::string& error) {
    // Calling Init again frees the earlier objects first, so it can rebuild without leaking them.
    Shutdown();
    if (glGetString(GL_VERSION) == nullptr) {
        error = "no OpenGL 3.3 or ES 3.0 context is current";
        return false;
    }
    const GLuint program = LinkShaderProgram(kVertexShader, kFragmentShader, error);
    // `_program` is still 0 here, so after a failed link IsReady() is false and Render returns at
    // once.
    if (program == 0) {
        return false;
    }
    _program = program;
    _screenLocation = glGetUniformLocation(program, "uScreen");
    _pictureLocation = glGetUniformLocation(program, "uPicture");
    _coverageLocation = glGetUniformLocation(program, "uCoverage");

    // Setup disturbs these two bindings, so they are kept and put back at the end.
    GLint lastVertexArray = 0;
    GLint lastArrayBuffer = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &lastVertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &lastArrayBuffer);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Bound while the vertex array is bound, which records it. Render relies on this: it fills and
    // draws from the index buffer without binding it by name.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    for (GLuint location : {0u, 1u, 2u}) {
        glEnableVertexAttribArray(location);
    }
    PointAttributes(0);
    glBindVertexArray(static_cast<GLuint>(lastVertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(lastArrayBuffer));
    return true;
}

void DrawDataRenderer::Shutdown() {
    // Makes a second call, or one before Init, do nothing. Init creates the other objects only
    // once it has a program, so this one test covers them all.
    if (_program == 0) {
        return;
    }
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteProgram(_program);
    _vertexArray = 0;
    _vertexBuffer = 0;
    _indexBuffer = 0;
    _program = 0;
}

// GL stores the offsets in the bound vertex array together with the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound before the call. With the stock 20-byte vertex, `first` =
// 100 puts pos at byte 2000 and uv at byte 2008.
void DrawDataRenderer::PointAttributes(unsigned first) const {
    const auto at = [first](size_t member) {
        return reinterpret_cast<const void*>(first * sizeof(ImDrawVert) + member);
    };
    constexpr auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(ImDrawVert, uv)));
    // The colour is four packed bytes; GL_TRUE normalizes them, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(ImDrawVert, col)));
}

void DrawDataRenderer::Render(const ImDrawData& data, unsigned coverageTexture) {
    const ImVec2 origin = data.DisplayPos;
    const ImVec2 scale = data.FramebufferScale;
    // Display points become framebuffer pixels: 800 points at a scale of 1.5 make a viewport 1200
    // wide.
    const auto width = static_cast<int>(std::lround(data.DisplaySize.x * scale.x));
    const auto height = static_cast<int>(std::lround(data.DisplaySize.y * scale.y));
    // Returning before the state is read leaves nothing to restore. The size tests also keep the
    // divisions by DisplaySize below from dividing by zero.
    if (_program == 0 || width <= 0 || height <= 0 || data.TotalIdxCount == 0) {
        return;
    }
    const SavedState saved = SavedState::Read();
    // Straight alpha for the colour; the framebuffer's alpha gathers coverage as layers go on.
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The separate alpha factors make layers add up: 0.5 drawn over 0.5 leaves 0.5 + 0.5 * 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glUseProgram(_program);
    // Display y runs down and clip y runs up, hence the negative sy. For 800 by 600 points at
    // origin (0, 0), sx is 0.0025 and the offset is (-1, 1): point (0, 0) lands at (-1, 1), the
    // top left, and (800, 600) at (1, -1).
    const float sx = 2.0f / data.DisplaySize.x;
    const float sy = -2.0f / data.DisplaySize.y;
    glUniform4f(_screenLocation, sx, sy, -1.0f - origin.x * sx, 1.0f - origin.y * sy);
    glUniform1i(_pictureLocation, 0);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);

    // `bound` and `coverage` mirror what GL holds, across all lists. They must start in step with
    // it, so the texture and the uniform are set to match before the loop.
    GLuint bound = 0;
    bool coverage = false;
    glBindTexture(GL_TEXTURE_2D, bound);
    glUniform1i(_coverageLocation, 0);
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        // Each upload replaces the previous list's data, so a list's commands are drawn before the
        // next list is uploaded.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx), list.IdxBuffer.Data,
                     GL_STREAM_DRAW);
        // Offsets count from the start of each list. The attributes may still point at a later
        // vertex of the last list, so they go back to 0 with the tracker.
        unsigned pointedAt = 0;
        PointAttributes(0);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            // The UI adds no callbacks to its lists; nothing else writes to them.
            if (command.UserCallback != nullptr || command.ElemCount == 0) {
                continue;
            }
            // Clip rectangles are in display points, so they are shifted by the origin and scaled
            // to pixels. In a framebuffer 1200 high, a bottom of 300 becomes a scissor y of 900.
            const float left = (command.ClipRect.x - origin.x) * scale.x;
            const float top = (command.ClipRect.y - origin.y) * scale.y;
            const float right = (command.ClipRect.z - origin.x) * scale.x;
            const float bottom = (command.ClipRect.w - origin.y) * scale.y;
            // Nothing would be visible, and GL rejects a negative scissor size with an error,
            // leaving the previous box in force.
            if (right <= left || bottom <= top) {
                continue;
            }
            // Scissor boxes count from the bottom-left.
            glScissor(static_cast<GLint>(left), static_cast<GLint>(static_cast<float>(height) - bottom),
                      static_cast<GLsizei>(right - left), static_cast<GLsizei>(bottom - top));
            if (const GLuint texture = Name(command.TextureId); texture != bound) {
                glBindTexture(GL_TEXTURE_2D, texture);
                bound = texture;
            }
            // Texture 0 is ruled out, so passing 0 as `coverageTexture` means that no texture is
            // read as coverage.
            if (const bool isCoverage = bound == coverageTexture && bound != 0; isCoverage != coverage) {
                glUniform1i(_coverageLocation, isCoverage ? 1 : 0);
                coverage = isCoverage;
            }
            // Lists past 64K vertices start again from a later vertex; ES 3.0 has no base-vertex draw.
            if (command.VtxOffset != pointedAt) {
                PointAttributes(command.VtxOffset);
                pointedAt = command.VtxOffset;
            }
            // IdxOffset counts indices but GL wants bytes: with 16-bit indices, an offset of 300
            // starts at byte 600.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), kIndexType,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    saved.Restore();
}

}  // namespace engine
