#pragma once
// Writes a sine tone as an OGG Vorbis file, for tests of OGG clips without any stored sound.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace audio_test {

/// `seconds` of `hz` at half volume, the same on every channel. False when the encoder refuses
/// the format or the file cannot be written.
inline bool WriteOggTone(const std::string& path, float hz, float seconds, int channels, int rate) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page og;
    ogg_packet op;
    bool ok = true;
    auto writePage = [&] {
        ok = ok && std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), f) == static_cast<size_t>(og.header_len);
        ok = ok && std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), f) == static_cast<size_t>(og.body_len);
    };

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // The headers stand on pages of their own, before any sound.
    while (ogg_stream_flush(&os, &og)) writePage();

    const long total = std::lround(seconds * static_cast<float>(rate));
    const long chunk = 1024;
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) writePage();
            }
        }
    };
    for (long done = 0; done < total; done += chunk) {
        long n = std::min(chunk, total - done);
        float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (long i = 0; i < n; ++i) {
            float v = 0.5f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(done + i) / static_cast<float>(rate));
            for (int c = 0; c < channels; ++c) buf[c][i] = v;
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&vd, 0);  // end of stream
    drain();
    while (ogg_stream_flush(&os, &og)) writePage();

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0 && ok;
}

}  // namespace audio_test
