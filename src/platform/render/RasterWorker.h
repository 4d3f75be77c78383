#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/render/TextureSpans.h"

struct SDL_Surface;

// SVG rasterising on a thread of its own, for rasters the picture cache can
// do without for a few frames (a sharper size of a picture it already has
// a texture of): the frame goes on drawing the texture it has and takes up
// the new raster when it is done, so no frame pays for a big raster (a
// boss's parts when they settle, a growing effect). Textures are still made
// on the drawing thread.
class RasterWorker {
public:
    // A square of a raster cut up (SubmitCut, Cut): its top-left pixel in
    // the raster, and its pixels unless nothing shows there.
    struct Piece {
        int x = 0, y = 0;
        SDL_Surface* surface = nullptr;  // ARGB8888, the taker's to free; nullptr: fully transparent
        TextureSpans spans;
    };
    struct Done {
        uint64_t ticket = 0;
        SDL_Surface* surface = nullptr;  // ARGB8888, the taker's to free; nullptr: the SVG could not be drawn
        TextureSpans spans;
        // A raster queued with SubmitCut comes back in pieces instead
        // (none: it could not be drawn).
        std::vector<Piece> pieces;
    };
    // An SVG text rasterised at width x height pixels as ARGB8888 (also
    // used on the drawing thread); nullptr when it cannot be drawn.
    static SDL_Surface* Raster(const std::string& svg, int width, int height);
    // Queues a raster; the ticket comes back with its result.
    static uint64_t Submit(std::string svg, int width, int height);
    // Queues a raster that comes back cut in `tile` x `tile` squares.
    static uint64_t SubmitCut(std::string svg, int width, int height, int tile);
    // Cuts an ARGB8888 raster (freed here) into `tile` x `tile` squares,
    // those at the right and bottom edges smaller, row by row.
    static std::vector<Piece> Cut(SDL_Surface* raster, int tile);
    // Results finished since the last call.
    static std::vector<Done> TakeFinished();
    // Forgets queued and finished work; what is being drawn now is thrown
    // away when done.
    static void Cancel();
    // Rasters queued or being drawn.
    static int Pending();
};
