import { describe, expect, it, vi } from 'vitest';
import { hostStorageAnswering } from '../../testing/hostStorage';
import { checkStorage, writeStoredText } from './storageHealth';

const hostWith = (check: () => Promise<unknown>) =>
  Object.defineProperty(window, 'meridexStorage', { value: { check }, configurable: true });

describe('checkStorage', () => {
  it('vouches for every write in a plain browser, where no host can be asked', async () => {
    expect(await checkStorage(10)).toEqual({ keeps: true });
  });

  it.each([
    ['an answer that is not a verdict', () => Promise.resolve({ keeps: 'evet' })],
    ['a refusal without a reason', () => Promise.resolve({ keeps: false })],
    ['a failed question', () => Promise.reject(new Error('channel gone'))],
  ])('takes %s from the host as "cannot keep"', async (_case, check) => {
    hostWith(check);
    expect(await checkStorage(10)).toEqual({ keeps: false, reason: 'depolama klasörü denetlenemedi' });
  });
});

describe('writeStoredText', () => {
  it('refuses while the host last said no, asks again, and writes once the folder is usable', async () => {
    const check = hostStorageAnswering({ keeps: false, reason: 'depolama klasörü salt okunur' });
    await checkStorage(0);
    expect(() => writeStoredText('hlv_theme', 'theme-light')).toThrow('depolama klasörü salt okunur.');
    expect(localStorage.getItem('hlv_theme')).toBeNull();
    expect(check).toHaveBeenLastCalledWith('theme-light'.length);

    check.mockResolvedValue({ keeps: true } as never);
    await vi.waitFor(() => expect(() => writeStoredText('hlv_theme', 'theme-light')).not.toThrow());
    expect(localStorage.getItem('hlv_theme')).toBe('theme-light');
  });
});
