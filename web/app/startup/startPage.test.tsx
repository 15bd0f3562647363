import { act, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { resetFrameState } from '../../shell/frame/frameTestSupport';
import { useAppStore } from '../../shell/store';
import { startPage } from './startPage';

vi.mock('../renderActiveView', async () => ({
  renderActiveView: (await import('../../shell/frame/frameTestSupport')).renderStandInView,
}));

let rootElement: HTMLElement;
beforeEach(() => {
  resetFrameState();
  rootElement = document.body.appendChild(document.createElement('div'));
});
afterEach(() => {
  rootElement.remove();
  vi.restoreAllMocks();
});

describe('page start', () => {
  it('renders nothing before the engine is ready and the frame after', async () => {
    let ready!: () => void;
    const engineReady = new Promise<void>((resolve) => (ready = resolve));
    let started!: Promise<void>;
    act(() => {
      started = startPage(rootElement, engineReady);
    });
    expect(rootElement).toBeEmptyDOMElement();
    await act(async () => {
      ready();
      await started;
    });
    expect(screen.getByRole('heading', { name: 'ZORV MERIDEX' })).toBeInTheDocument();
    expect(localStorage.length).toBe(0);
  });

  it('shows a Turkish error screen with the reason when the engine fails to load', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    useAppStore.setState({ theme: 'theme-light' });
    await act(() => startPage(rootElement, Promise.reject(new Error('WebAssembly derlenemedi'))));
    expect(screen.getByRole('alert')).toHaveTextContent('Hesap motoru yüklenemedi');
    expect(screen.getByText('WebAssembly derlenemedi')).toBeInTheDocument();
    expect(screen.queryByRole('heading', { name: 'ZORV MERIDEX' })).toBeNull();
    expect(document.documentElement.className).toBe('theme-light');
  });
});
