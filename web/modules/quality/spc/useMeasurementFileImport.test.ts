import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { toast } from '../../../shell/toast';
import { documentString, type TextDocument } from '../../../shell/ui/textEditor/textDocument';
import { parseMeasurementFile } from './measurementFile';
import { useMeasurementFileImport } from './useMeasurementFileImport';

vi.mock('../../../shell/toast');
vi.mock('./measurementFile', async (original) => ({
  ...(await original<typeof import('./measurementFile')>()),
  parseMeasurementFile: vi.fn(),
}));

/** Each file's reading ends when the test says so. */
const readings: Array<(values: string[]) => void> = [];
beforeEach(() => {
  vi.clearAllMocks();
  readings.length = 0;
  vi.mocked(parseMeasurementFile).mockImplementation(() => new Promise((resolve) => readings.push(resolve)));
});

const file = (text: string) => new File([text], 'olcum.csv');

async function untilReading(count: number) {
  await vi.waitFor(() => expect(readings).toHaveLength(count));
}

describe('useMeasurementFileImport', () => {
  it('takes the later of two files when the first is still being read', async () => {
    const setMeasurements = vi.fn<(doc: TextDocument) => void>();
    const { result } = renderHook(() => useMeasurementFileImport(setMeasurements));
    const first = result.current(file('30.001\n'));
    await untilReading(1);
    const second = result.current(file('30.005\n'));
    await untilReading(2);
    await act(async () => {
      readings[1](['30.0050', '30.0080']);
      await second;
      readings[0](['30.0010']);
      await first;
    });
    expect(setMeasurements).toHaveBeenCalledTimes(1);
    expect(documentString(setMeasurements.mock.calls[0][0])).toBe('30.0050\n30.0080');
    expect(toast.success).toHaveBeenCalledOnce();
    expect(toast.success).toHaveBeenCalledWith('2 adet veri CSV dosyasından yüklendi.');
  });

  it('drops a reading that ends after the view is gone', async () => {
    const setMeasurements = vi.fn();
    const { result, unmount } = renderHook(() => useMeasurementFileImport(setMeasurements));
    const reading = result.current(file('30.001\n'));
    await untilReading(1);
    unmount();
    readings[0](['30.0010']);
    await reading;
    expect(setMeasurements).not.toHaveBeenCalled();
    expect(toast.success).not.toHaveBeenCalled();
    expect(toast.error).not.toHaveBeenCalled();
  });
});
