#pragma once

#include <QString>

#include <memory>
#include <vector>

class WavInFile;

// One chakra sample, read from a WAV file and shifted in pitch and scaled in
// loudness as the chakra's values ask; its values are played as a loop.
class ChakraSample
{
public:
    ChakraSample();
    ~ChakraSample();

    ChakraSample(const ChakraSample &) = delete;
    ChakraSample &operator=(const ChakraSample &) = delete;

    // Closes any open reader and opens the WAV file (resource paths work).
    void open(const QString &fileName);
    void close();
    // open, then process: the task run on the thread pool. A failure is kept
    // as the sample's error text (the task itself never throws).
    void load(const QString &fileName, double semitones, float gain);
    // Fills the values from the open reader, shifted by semitones and
    // multiplied by gain. The shift of the same values by the same semitones
    // is made once and shared: the last few stay for the next rendering.
    void process(double semitones, float gain);
    // As load of the file that other loaded, from the values other read:
    // its failure, or the values shifted by semitones and multiplied by gain.
    void loadFrom(const ChakraSample &other, double semitones, float gain);

    // The value at pos of a loop of this sample that starts at start and
    // lasts length values; 0 outside it, and for a sample without values.
    float valueAt(int pos, int start, int length) const;
    // Interleaved values of the given seconds at the sample's rate.
    int samplesForSeconds(float seconds) const;

    int size() const { return m_values ? int(m_values->size()) : 0; }
    // The values before the gain: value i of the sample is data()[i] * gain(),
    // taken as a float.
    const float *data() const { return m_values ? m_values->data() : nullptr; }
    float gain() const { return m_gain; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    // Why load failed; empty when it did not.
    QString errorText() const { return m_error; }

private:
    struct Input;

    // Reads all values of the open reader into the input.
    void readInput();
    // Fills the values from the input, shifted by semitones.
    void shift(double semitones);

    std::unique_ptr<WavInFile> reader;
    // What the values were made of; shared with the samples loaded from this.
    std::shared_ptr<const Input> m_input;
    // Shared with every sample of the same values shifted alike.
    std::shared_ptr<const std::vector<float>> m_values;
    float m_gain = 1.0f;
    int m_sampleRate = 0;
    int m_channels = 0;
    // The file of the last load.
    QString m_fileName;
    QString m_error;
};
