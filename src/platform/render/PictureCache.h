#pragma once
#include <cstddef>
#include <string>
#include "platform/render/Picture.h"

// Owns every loaded picture and its rasterised textures.
class PictureCache {
public:
    static Picture Get(const std::string& path);
    // Folder that art paths are relative to (default <assets>/art).
    static void SetArtRoot(const std::string& dir);
    static std::string ArtRoot();
    // An SVG drawn at the same pixel size in eight drawn frames running is
    // rasterised at exactly that size, so it copies 1:1; a size that keeps
    // changing uses the size step below.
    // Size step a drawn size falls in: the longest side is rounded up to the
    // next step of a 1.25x ladder, so small size changes reuse the texture.
    static int SizeBucket(float longestSidePixels);

    // Frees every texture (the renderer is going away); pictures stay and
    // rasterise again when next drawn.
    static void ReleaseTextures();
    // Forgets every picture (next Load reads the files again).
    static void Clear();
    // Called once a frame, after drawing (`drew`) or instead of it: keeps the
    // textures within the memory budget, least recently drawn going first
    // and never one this frame drew, and drops textures not drawn for a while.
    static void EndFrame(bool drew = true);
    static void SetTextureBudget(size_t bytes);
    static size_t TextureBudget();
    // With a window (on by default): a new size of a picture that has a
    // texture already is rasterised on a thread of its own, the texture it
    // has standing in until the new one is taken up at the end of a frame.
    // Headless, and when off, every raster is made when first asked for,
    // so frames driven by hand see the same textures every run.
    static void SetBackgroundRasters(bool on);
    static bool BackgroundRasters();
    // Background rasters asked for and not yet taken up.
    static int BackgroundPending();
    // Starts rasterising, in the background, a picture that is about to be
    // drawn at about that size (the figures of a stage's enemies and boss,
    // while the stage opens), so its first frame on screen pays no raster.
    // The raster waits, undropped, until first drawn; any size close to it
    // is then drawn from it while its exact size is made. Nothing happens
    // headless, without background rasters, or when the picture has a
    // texture already.
    static void Prefetch(const Picture& picture, float pixelWidth, float pixelHeight);

    static int PictureCount();
    static int TextureCount();
    // SVG rasterisations done since the start (tests watch re-rasterising).
    static int RasterCount();
    // Memory the rasterised pictures hold now (4 bytes a pixel).
    static size_t TextureBytes();
};
