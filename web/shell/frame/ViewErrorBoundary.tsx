import { Component, type ErrorInfo, type ReactNode } from 'react';
import { ViewFault } from './ViewFault';

interface Props {
  children: ReactNode;
  onBackHome: () => void;
}

/**
 * Holds a program fault of one view inside the view box: without it React unmounts the whole
 * page and the window goes blank. The frame around it goes on working; a new view clears it.
 */
export class ViewErrorBoundary extends Component<Props, { fault: unknown; failed: boolean }> {
  state = { fault: undefined as unknown, failed: false };

  static getDerivedStateFromError(fault: unknown) {
    return { fault, failed: true };
  }

  componentDidCatch(fault: unknown, info: ErrorInfo) {
    // There is no log file: the console is where a developer looks.
    console.error('Görünüm hatası:', fault, info.componentStack);
  }

  render() {
    if (!this.state.failed) return this.props.children;
    return <ViewFault fault={this.state.fault} onBackHome={this.props.onBackHome} />;
  }
}
