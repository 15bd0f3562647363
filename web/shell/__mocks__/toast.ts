// Stands in for web/shell/toast.ts in tests that call vi.mock on it: each toast is a spy.
import { vi } from 'vitest';

export const toast = { success: vi.fn(), info: vi.fn(), error: vi.fn() };
