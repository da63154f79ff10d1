/*
 * Encodes mono float samples as an Ogg Vorbis file in one pass: three header packets first, then
 * audio in chunks, each finished page going straight to disk. The end-of-stream page, not the
 * sample count, ends the loop.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vorbis/vorbisenc.h>

namespace assets {

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    vorbis_info info;
    vorbis_info_init(&info);
    // Low quality keeps the stand-in tracks small; they are mono at 22 kHz.
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        std::fclose(f);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "make-assets");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_page page;
    ogg_packet packet;
    bool ok = true;
    // A failed write latches ok to false and skips later writes, while encoding runs on to its
    // normal end and cleanup.
    auto writePage = [&] {
        ok = ok && std::fwrite(page.header, 1, size_t(page.header_len), f) == size_t(page.header_len)
            && std::fwrite(page.body, 1, size_t(page.body_len), f) == size_t(page.body_len);
    };
    {
        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        // Flush forces out even a part-filled page, so audio starts on a fresh page as Vorbis
        // requires.
        while (ogg_stream_flush(&stream, &page) != 0)
            writePage();
    }
    constexpr size_t kChunk = 4096;
    size_t at = 0;
    bool finished = false;
    while (!finished) {
        // 10000 samples go in as 4096, 4096 and 1808; the next pass gets 0.
        const size_t n = std::min(kChunk, samples.size() - at);
        if (n == 0) {
            // Zero declares the end of input; without it no packet would carry the end mark that
            // sets finished.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i)
                buffer[0][i] = samples[at + i];
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage();
                    if (ogg_page_eos(&page))
                        finished = true;
                }
            }
        }
    }
    // The block and dsp state go before info, which the dsp state points to.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose comes first so that the file is closed even after a failed write; its own result
    // catches errors in flushing buffered data.
    return std::fclose(f) == 0 && ok;
}

} // namespace assets
